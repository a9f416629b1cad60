/*
 * Builds a fixed-size about dialog that stays on top and is modal to its parent's window: an icon
 * spanning two grid rows at the left, the name and version stacked to its right, and a flat button
 * styled as a link below them. The constructor lays out the widgets before it fills in the version
 * label's placeholder text. Clicking the button hands the site to the desktop; when nothing opens
 * it, a warning opens without blocking and deletes itself when closed.
 */
#include "AboutWindow.h"

#include "PaddedLabel.h"
#include "Version.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace Brisko::UIs {

namespace {
constexpr auto MakerSite = "https://www.example.com/";
constexpr int IconSize = 96;
constexpr int IconMargin = 10;
constexpr int NamePixelSize = 16;
}

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent)
{
    InitializeComponent();
    // InitializeComponent must run first, since it creates the label filled in here;
    // ProductVersion is read as Latin-1 text.
    version->setText(QStringLiteral("v") + QString::fromLatin1(ProductVersion));
}

void AboutWindow::InitializeComponent()
{
    setWindowTitle(QStringLiteral("About"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(360, 150);

    auto* icon = new QLabel;
    icon->setPixmap(QPixmap(QStringLiteral(":/Assets/icon.png")));
    icon->setScaledContents(true);
    icon->setContentsMargins(IconMargin, IconMargin, IconMargin, IconMargin);
    // The fixed size adds each margin on both sides, 96 + 2 × 10 = 116 pixels, so the scaled
    // pixmap fills exactly 96 by 96.
    icon->setFixedSize(IconSize + 2 * IconMargin, IconSize + 2 * IconMargin);

    auto* name = PaddedLabel(QStringLiteral("Brisko"));
    QFont nameFont = name->font();
    nameFont.setPixelSize(NamePixelSize);
    nameFont.setBold(true);
    name->setFont(nameFont);

    version = PaddedLabel(QStringLiteral("version"));
    version->setObjectName(QStringLiteral("version"));
    version->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addWidget(name);
    titles->addWidget(version);
    titles->addStretch();

    auto* link = new QPushButton(QStringLiteral("Orvell Studio"));
    link->setFlat(true);
    // A push button in a dialog would otherwise answer the Return key and open the browser.
    link->setAutoDefault(false);
    link->setCursor(Qt::PointingHandCursor);
    QPalette linkColours = link->palette();
    // The flat button's text takes the palette's link colour, so it reads as a hyperlink.
    linkColours.setColor(QPalette::ButtonText, linkColours.color(QPalette::Link));
    link->setPalette(linkColours);
    connect(link, &QPushButton::clicked, this, &AboutWindow::HyperlinkButton_Click);
    auto* linkRow = new QVBoxLayout;
    linkRow->setContentsMargins(LabelPadding, LabelPadding, LabelPadding, LabelPadding);
    linkRow->addWidget(link, 0, Qt::AlignLeft);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(0);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addLayout(titles, 0, 1);
    grid->addLayout(linkRow, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
}

void AboutWindow::HyperlinkButton_Click()
{
    const QUrl site(QString::fromLatin1(MakerSite));
    if (QDesktopServices::openUrl(site))
        return;
    auto* notice = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                   QStringLiteral("No program could open %1.").arg(site.toString()),
                                   QMessageBox::Ok, this);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->open();
}

}
