/*
 * Shows the remote's settings and its running state, and passes the user's choices to the
 * RemoteLink. The constructor fills the address list from the factory; start_Click() gathers the
 * ticked addresses, port and phone limit and hands them over. The buttons and both signals of the
 * link lead to showRunning(), which reads the state afresh from the link, so the window keeps no
 * running flag of its own. It does overwrite the status text, so a special message has to be set
 * after it.
 */
#include "remote_window.h"

#include "remote_link.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

RemoteWindow::RemoteWindow(RemoteLink& remote, RemoteFactory* factory, const QString& problem,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), m_remote(remote), m_factory(factory)
{
    setObjectName(QStringLiteral("RemoteWindow"));
    setWindowTitle(tr("Fernbedienung"));
    // Closing deletes the window, so it must be created with new. Nothing here stops the remote on
    // closing; a window opened later finds the running state through the showRunning() call below.
    setAttribute(Qt::WA_DeleteOnClose);
    // Room for an IPv6 address with its interface, and for the QR code.
    setMinimumWidth(520);

    auto* intro = new QLabel(
        tr("Ein Telefon im selben Netz steuert die Vorführung über seinen Browser, ohne dass "
           "etwas zu installieren ist. Nur wer die Adresse mit ihrem Code kennt, kommt hinein; "
           "jeder Start macht einen neuen Code."),
        this);
    intro->setWordWrap(true);

    m_addresses = new QListWidget(this);
    m_addresses->setObjectName(QStringLiteral("addressList"));
    m_addresses->setToolTip(tr("Die Fernbedienung ist nur an den angekreuzten Adressen "
                               "erreichbar. Adressen außerhalb des lokalen Netzes sind nicht "
                               "vorgewählt."));
    if (factory) {
        for (const RemoteAddress& address : factory->addresses()) {
            // Loopback is tested first because a loopback address also counts as local and would
            // otherwise be labelled as one of the local network.
            const QString where = address.loopback ? tr("nur dieser Computer")
                                  : address.local  ? tr("lokales Netz")
                                                   : tr("auch von außen erreichbar");
            // Passing the list as parent both inserts the item and gives the list ownership.
            auto* item = new QListWidgetItem(
                QStringLiteral("%1 (%2, %3)").arg(address.text, address.interfaceName, where),
                m_addresses);
            // The bare address is kept beside the label, which also holds the interface and the
            // reach; start_Click() reads it back from here.
            item->setData(Qt::UserRole, address.text);
            item->setCheckState(address.local && !address.loopback ? Qt::Checked : Qt::Unchecked);
        }
    }

    m_port = new QSpinBox(this);
    m_port->setObjectName(QStringLiteral("portBox"));
    // 0 shows as the special text and asks for a free port; the upper bound keeps the cast to
    // quint16 in start_Click() lossless.
    m_port->setRange(0, 65535);
    m_port->setSpecialValueText(tr("frei wählen"));
    m_morePhones = new QCheckBox(tr("Mehrere Telefone zugleich erlauben"), this);
    m_morePhones->setObjectName(QStringLiteral("morePhonesBox"));

    m_start = new QPushButton(tr("Starten"), this);
    m_start->setObjectName(QStringLiteral("startButton"));
    m_stop = new QPushButton(tr("Beenden"), this);
    m_stop->setObjectName(QStringLiteral("stopButton"));
    connect(m_start, &QPushButton::clicked, this, &RemoteWindow::start_Click);
    connect(m_stop, &QPushButton::clicked, this, &RemoteWindow::stop_Click);

    m_qrCode = new QLabel(this);
    m_qrCode->setObjectName(QStringLiteral("qrCodeLabel"));
    m_qrCode->setAlignment(Qt::AlignCenter);
    m_qrCode->setMinimumSize(240, 240);
    m_address = new QLabel(this);
    m_address->setObjectName(QStringLiteral("addressLabel"));
    m_address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_address->setWordWrap(true);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Erreichbar an:"), m_addresses);
    form->addRow(tr("Port:"), m_port);
    form->addRow(QString(), m_morePhones);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_qrCode);
    layout->addWidget(m_address);
    layout->addWidget(m_status);

    connect(&m_remote, &RemoteLink::runningChanged, this, &RemoteWindow::showRunning);
    connect(&m_remote, &RemoteLink::phonesChanged, this, &RemoteWindow::showRunning);
    // The remote may already be running when the window opens, so no signal can be relied on for
    // the first display.
    showRunning();
    // Has to follow showRunning(), which would replace the problem with its own text.
    if (!factory) {
        m_start->setEnabled(false);
        m_status->setText(problem);
    }
}

QImage RemoteWindow::qrCode() const
{
    return m_qrImage;
}

void RemoteWindow::start_Click()
{
    QStringList chosen;
    for (int i = 0; i < m_addresses->count(); ++i) {
        const QListWidgetItem* item = m_addresses->item(i);
        if (item->checkState() == Qt::Checked)
            chosen << item->data(Qt::UserRole).toString();
    }
    // The port and the limit are read at this moment only: 8 phones with the box ticked, otherwise
    // 1. With no address ticked the list goes over empty, and the link's answer decides.
    const QString problem =
        m_remote.start(chosen, quint16(m_port->value()), m_morePhones->isChecked() ? 8 : 1);
    // The refresh comes first because it writes the status line; the other way round the reason
    // would be lost at once. After a success the refresh is left to the link's signals.
    if (!problem.isEmpty()) {
        showRunning();
        m_status->setText(problem);
    }
}

void RemoteWindow::stop_Click()
{
    m_remote.stop();
    showRunning();
}

void RemoteWindow::showRunning()
{
    const bool running = m_remote.isRunning();
    m_start->setEnabled(!running && m_factory);
    m_stop->setEnabled(running);
    // Locked while running, since these values are read only at the start and a change would have
    // no effect.
    m_addresses->setEnabled(!running);
    m_port->setEnabled(!running);
    m_morePhones->setEnabled(!running);
    const QStringList pages = m_remote.pageAddresses();
    // The code holds the first page address only, while the text below lists them all. When off,
    // the null image also clears the picture of the last run.
    m_qrImage =
        running && m_factory && !pages.isEmpty() ? m_factory->qrCode(pages.first(), 6) : QImage();
    m_qrCode->setPixmap(QPixmap::fromImage(m_qrImage));
    m_address->setText(pages.join(u'\n'));
    if (!running) {
        m_status->setText(tr("Die Fernbedienung ist aus."));
        return;
    }
    const int phones = m_remote.phoneCount();
    m_status->setText(phones == 0 ? tr("Wartet auf ein Telefon: den Code mit der Kamera des "
                                       "Telefons lesen oder die Adresse eingeben.")
                                  : tr("%n Telefon(e) verbunden.", nullptr, phones));
}
