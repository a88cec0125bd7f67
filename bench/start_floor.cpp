// The floor of start_to_slide: the least a Qt program does to show a photo
// full screen. It decodes the picture at the screen's size and paints it on
// black. `start_floor --version` prints a line and ends, as `kormel --version`
// does, before any window system is asked for.
#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {
class PictureWindow : public QWidget
{
public:
    explicit PictureWindow(QImage picture) : m_picture(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        QRect target(QPoint(), m_picture.size().scaled(size(), Qt::KeepAspectRatio));
        target.moveCenter(rect().center());
        painter.drawImage(target, m_picture);
    }

private:
    QImage m_picture;
};
} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        QCoreApplication core(argc, argv);
        std::puts("start_floor 1");
        return 0;
    }
    if (argc != 2)
        return 2;
    QApplication app(argc, argv);
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setAutoTransform(true);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    reader.setScaledSize(reader.size().scaled(screen.size(), Qt::KeepAspectRatio));
    PictureWindow window(reader.read());
    // The screen's size first, as without a window manager nothing else sizes it.
    window.setGeometry(screen);
    window.showFullScreen();
    return app.exec();
}
