#pragma once

#include <QImage>
#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class RemoteFactory;
class RemoteLink;

// "Fernbedienung": where the user picks the addresses the phone remote
// listens on, starts and stops it, and reads its address as a QR code and
// as text. Only addresses of the local network are picked at first; nothing
// listens until "Starten".
class RemoteWindow : public QWidget
{
    Q_OBJECT

public:
    // Without a factory (the module is missing) the window says why and
    // cannot start.
    RemoteWindow(RemoteLink& remote, RemoteFactory* factory, const QString& problem,
                 QWidget* parent = nullptr);

    // The QR code shown, as shown; null while the remote is off.
    QImage qrCode() const;

private:
    void start_Click();
    void stop_Click();
    void showRunning();

    RemoteLink& m_remote;
    RemoteFactory* m_factory;
    QListWidget* m_addresses = nullptr;
    QSpinBox* m_port = nullptr;
    QCheckBox* m_morePhones = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    QLabel* m_qrCode = nullptr;
    QLabel* m_address = nullptr;
    QLabel* m_status = nullptr;
    QImage m_qrImage;
};
