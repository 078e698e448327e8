#include "webpanel/ui/WebPanel.h"

#include "common/UnusableFile.h"
#include "common/ui/ControlTree.h"
#include "common/ui/FilledText.h"
#include "common/ui/ListClicks.h"
#include "platform/OpenPage.h"
#include "platform/SettingsStore.h"
#include "platform/SystemLibrary.h"
#include "platform/UrlPolicy.h"
#include "webpanel/FirList.h"

#include "webpanel/ui/Browser.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPrintDialog>
#include <QPrinter>

namespace orb {

namespace {

const QString kTitle = QStringLiteral("Orbelins");
constexpr const char* kDecoderSettingKey = "DravikDecoder"; // section "data": the decoder's path

// What the web engine says on the console when it is set up after the application: that is how
// this program sets it up, on purpose (Browser.h), so it is left out.
bool isLateSetUpNotice(const QString& message) {
    return message.contains(QLatin1String("Qt WebEngine seems to be initialized from a plugin")) ||
           message.contains(QLatin1String("QtWebEngineQuick::initialize() called with QCoreApplication")) ||
           message.contains(QLatin1String("AA_ShareOpenGLContexts must be set before"));
}

QtMessageHandler passedOn = nullptr;

void leaveOutLateSetUpNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!isLateSetUpNotice(message) && passedOn) {
        passedOn(type, context, message);
    }
}

// The library the tests name in place of the one beside the program, and what the one load gave.
struct BrowserLibrary {
    QString override;
    MakeBrowser make = nullptr;
    QString loadError;
};
BrowserLibrary& browserLibrary() {
    static BrowserLibrary library;
    return library;
}

// Why the browser library at `place` gives no entry point, in French, for "Le navigateur intégré
// ne peut pas s'ouvrir : …": absent, damaged, short of a library it depends on (named from the
// loader's words, `loaderText`), or not this program's.
QString browserLoadFailure(const QString& place, const QString& folder, bool loaded,
                           const QString& loaderText) {
    if (!QFileInfo::exists(place)) {
        return QStringLiteral("%1 est absente du dossier du programme (%2)")
            .arg(QLatin1String(kBrowserLibraryName), QDir::toNativeSeparators(folder));
    }
    const QString file = QDir::toNativeSeparators(place);
    if (loaded) {
        return QStringLiteral("le fichier %1 ne correspond pas à cette version du programme").arg(file);
    }
    const std::string dependency = dependencyAtFault(place.toStdString(), loaderText.toStdString());
    if (!dependency.empty()) {
        return QStringLiteral("la bibliothèque %1 dont il dépend est absente ou d'une autre version")
            .arg(QString::fromStdString(dependency));
    }
    return QStringLiteral("le fichier %1 est endommagé").arg(file);
}

// The browser library's entry point, loaded once from the program's own folder (or the library the
// tests name): no other copy is ever looked for. Null with `error` when it does not load; the
// loader's own words go to the console as well. A file that is not whole is not handed to the
// loader, which would map it past its end.
MakeBrowser browserMaker(QString& error) {
    BrowserLibrary& loaded = browserLibrary();
    if (loaded.make || !loaded.loadError.isEmpty()) {
        error = loaded.loadError;
        return loaded.make;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    const QString place =
        loaded.override.isEmpty() ? QDir(folder).filePath(QLatin1String(kBrowserLibraryName)) : loaded.override;
    QLibrary library(place); // stays loaded after this object goes
    const bool whole = isWholeLibraryFile(place.toStdString());
    const bool opened = whole && library.load();
    loaded.make = opened ? reinterpret_cast<MakeBrowser>(library.resolve(kMakeBrowserSymbol)) : nullptr;
    if (!loaded.make) {
        if (whole) {
            qWarning("%s", qPrintable(library.errorString()));
        }
        if (opened) {
            library.unload(); // not this program's library
        }
        loaded.loadError = browserLoadFailure(place, folder, opened, library.errorString());
    }
    error = loaded.loadError;
    return loaded.make;
}

} // namespace

WebPanel::WebPanel(ControlTree& controls, const SessionState& state, Settings& settings, Dialogs& dialogs,
                   QObject* parent)
    : QObject(parent), controls_(controls), state_(state), settings_(settings), dialogs_(dialogs),
      openOnDesktop_([this](const QUrl& url) { return handToDesktop(url, state_.dataFolder); }),
      choosePrinter_([this](QPrinter& printer) {
          QPrintDialog dialog(&printer, controls_.window());
          return dialog.exec() == QDialog::Accepted;
      }) {
    for (int i : controls_.indexes(QStringLiteral("Command28"))) {
        connect(controls_.Command28(i), &QPushButton::clicked, this, [this, i] { Command28_Click(i); });
    }
    if (auto* close = controls_.Command26()) {
        connect(close, &QPushButton::clicked, this, &WebPanel::Command26_Click);
    }
    if (auto* firs = controls_.List28()) {
        connectListHandlers(firs, this, {.click = [this] { List28_Click(); }});
    }
}

WebPanel::~WebPanel() {
    restoreCursor();
}

void WebPanel::setBrowserLibrary(const QString& path) {
    browserLibrary() = {path, nullptr, QString()}; // looked for again at the next first page
}

Browser* WebPanel::browser(const QUrl& page) {
    if (browser_) {
        return browser_;
    }
    // Made at the first page: the web engine is loaded then, and the browser starts its helper
    // processes with its first profile, which a user who never opens the panel does not pay for.
    QWidget* place = controls_.WB();
    Q_ASSERT(place);
    Browser::Events events;
    events.loadStarted = [this] { navigationStarted(); };
    events.loadFinished = [this] { navigationFinished(); };
    events.closeRequested = [this] { pageAskedToClose(); };
    events.printFinished = [this](bool success) {
        // The view may still hold the printer while it reports: let it go once the report is done.
        QMetaObject::invokeMethod(this, [this] { printer_.reset(); }, Qt::QueuedConnection);
        if (!success) {
            warn(QStringLiteral("L'impression de la page a échoué."));
        }
        emit printFinished(success);
    };
    events.alert = [this](const QString& message) { dialogs_.information(kTitle, message); };
    events.confirm = [this](const QString& message) { return dialogs_.question(kTitle, message); };
    passedOn = qInstallMessageHandler(leaveOutLateSetUpNotices);
    QString error;
    if (const MakeBrowser make = browserMaker(error)) {
        browser_ = make(place, this, events);
    }
    qInstallMessageHandler(passedOn);
    if (!browser_) {
        restoreCursor();
        pageAskedToClose();
        QString where;
        if (page.isLocalFile()) {
            where = QStringLiteral("\nLa page est écrite : %1").arg(QDir::toNativeSeparators(page.toLocalFile()));
        } else if (page.isValid()) {
            where = QStringLiteral("\nLa page demandée : %1").arg(page.toString());
        }
        warn(QStringLiteral("Le navigateur intégré ne peut pas s'ouvrir : %1.%2").arg(error, where));
    }
    return browser_;
}

bool WebPanel::showPage(const QUrl& address) {
    // A file as the system resolves it: the browser takes ".." steps out of an address's text.
    QUrl url = address;
    if (address.isLocalFile()) {
        url = localFileUrl(address.toLocalFile());
        url.setQuery(address.query(QUrl::FullyEncoded), QUrl::StrictMode);
        url.setFragment(address.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    if (!mayHandToDesktop(url, state_.dataFolder)) {
        tell(QStringLiteral("Cette adresse ne peut pas être affichée : seules les pages web (http, https) et "
                            "les fichiers du dossier de données sont ouverts."));
        return false;
    }
    openPanel();
    Browser* shown = browser(url);
    if (!shown) {
        return false;
    }
    shown->setUrl(url);
    controls_.WB()->setVisible(true);
    return true;
}

void WebPanel::openPanel() {
    if (!waitCursor_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursor_ = true;
    }
    if (QWidget* frame = controls_.frame(QStringLiteral("Frame17"))) {
        frame->setVisible(true);
        frame->raise();
    }
}

bool WebPanel::showInfoPage(const QString& code) {
    return showAddress(infoPageUrl(settings_, code.toStdString()));
}

bool WebPanel::showAddress(const PageAddress& address) {
    if (address.error.isEmpty()) {
        return showPage(address.url);
    }
    if (address.settingKey.isEmpty()) {
        tell(address.error);
    } else {
        showSettingPage(address);
    }
    return false;
}

void WebPanel::showSettingPage(const PageAddress& address) {
    const QString html =
        QStringLiteral("<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\">"
                       "<title>Adresse à configurer</title></head><body style=\"font-family: sans-serif\">"
                       "<h3>%1</h3><p>%2</p><p>Puis fermez ce panneau et recommencez.</p></body></html>")
            .arg(address.error.toHtmlEscaped(),
                 settingHint(address.settingKey.toStdString(), "https://...").toHtmlEscaped());
    openPanel();
    if (Browser* shown = browser()) {
        shown->setHtml(html);
        controls_.WB()->setVisible(true);
    }
}

void WebPanel::Command28_Click(int index) {
    switch (index) {
    case 0: printPage(); break;
    case 1: showAddress(helpPageUrl(settings_, state_.options.companyInfoBoxes[0] == 1)); break;
    case 2: openInDesktopBrowser(); break;
    case 3: requestNotam(); break;
    case 4: listFirs(); break;
    default: break;
    }
}

void WebPanel::Command26_Click() {
    if (QWidget* frame = controls_.frame(QStringLiteral("Frame17"))) {
        frame->setVisible(false);
    }
    emit closed();
}

void WebPanel::List28_Click() {
    QListWidget* firs = controls_.List28();
    QLineEdit* typed = controls_.Text4(4);
    if (!firs || !typed || !firs->currentItem()) {
        return;
    }
    fillLineEdit(typed, firs->currentItem()->text().left(4));
    const QString code = takeTypedCode();
    if (!code.isEmpty()) {
        emit firChosen(code);
    }
}

void WebPanel::navigationStarted() { controls_.WB()->setVisible(false); }

void WebPanel::navigationFinished() {
    // The flag of loadFinished is not trusted: some engines report false for pages that loaded.
    controls_.WB()->setVisible(true);
    restoreCursor();
    browser_->setSilent(true);
}

void WebPanel::pageAskedToClose() {
    if (QWidget* frame = controls_.frame(QStringLiteral("Frame17"))) {
        frame->setVisible(false);
    }
}

void WebPanel::printPage() {
    if (printer_ || !browser_) {
        return; // the previous print is still running, or no page was ever shown
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!choosePrinter_(*printer)) {
        return;
    }
    printer_ = std::move(printer);
    browser_->print(printer_.get());
}

void WebPanel::openInDesktopBrowser() {
    const QUrl current = browser_ ? browser_->url() : QUrl();
    if (!mayHandToDesktop(current, state_.dataFolder)) {
        tell(QStringLiteral("Cette page ne peut pas être ouverte dans le navigateur : seules les pages web "
                            "(http, https) et les fichiers du dossier de données le sont."));
        return;
    }
    if (!openOnDesktop_(current)) {
        warn(QStringLiteral("Le navigateur du poste n'a pas pu ouvrir la page."));
    }
}

void WebPanel::requestNotam() {
    QLineEdit* typed = controls_.Text4(4);
    if (!typed || typed->text().size() != 4) {
        return;
    }
    const QString code = takeTypedCode();
    if (!code.isEmpty()) {
        emit notamRequested(code);
    }
}

QString WebPanel::takeTypedCode() {
    const std::optional<std::string> code = aerodromeCode(controls_.Text4(4)->text().toStdString());
    if (!code) {
        tell(QStringLiteral("Le code doit compter quatre lettres ou chiffres."));
        return {};
    }
    const QString upper = QString::fromStdString(*code);
    if (QLineEdit* shown = controls_.T(0)) {
        fillLineEdit(shown, upper);
    }
    return upper;
}

void WebPanel::listFirs() {
    const std::filesystem::path folder = decoderFolder(settings_.read("data", kDecoderSettingKey));
    const auto entries = readFirList(folder);
    QListWidget* firs = controls_.List28();
    if (!entries || entries->empty()) {
        // A FIR file there that gives no region (read as nothing, empty) leaves the list as it
        // was, as a missing one does, and is named with its reason.
        const std::optional<std::filesystem::path> file = folder.empty() ? std::nullopt : latestFirFile(folder);
        tell(file ? QStringLiteral("Le fichier %1 n'est pas lu : %2.")
                        .arg(QString::fromStdString(file->filename().string()),
                             QString::fromStdString(unusableFileReason(*file)))
                  : QStringLiteral("Fichier absent ou Dravik Decoder Absent"));
        return;
    }
    if (!firs) {
        return;
    }
    firs->clear();
    for (const std::string& entry : *entries) {
        firs->addItem(QString::fromStdString(entry));
    }
    firs->setVisible(true);
}

void WebPanel::tell(const QString& text) { dialogs_.information(kTitle, text); }

void WebPanel::warn(const QString& text) {
    dialogs_.warning(kTitle, text);
}

void WebPanel::restoreCursor() {
    if (waitCursor_) {
        QApplication::restoreOverrideCursor();
        waitCursor_ = false;
    }
}

} // namespace orb
