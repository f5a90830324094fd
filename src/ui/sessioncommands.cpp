// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sessioncommands.h"

#include "core/outsidetext.h"
#include "document/document.h"
#include "experiment/experimentrun.h"
#include "i18n/language.h"
#include "session/sessionfile.h"
#include "ui/backgroundwork.h"
#include "ui/dialogs.h"
#include "ui/statusline.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLockFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>

namespace {

// How often unsaved work is copied for recovery after a crash.
constexpr int iRecoveryMilliseconds = 5000;
// How many programs running at once keep a copy each.
constexpr int iRecoverySlots = 32;
// How many files Open Recent lists.
constexpr int iMaxRecent = 8;

const QString sRecentKey = QStringLiteral("recentFiles");

QSettings Settings()
{
    return QSettings(QStringLiteral("Tensigraph"), QStringLiteral("Tensigraph"));
}

// The worked examples in the order the menu lists them, with their titles.
struct TExample {
    const char* sFile;
    const char* sTitle;
};
const TExample aExamples[] = {
    {"worked-example.tensigraph", QT_TRANSLATE_NOOP("TSessionCommands", "Hill's equation: the worked example")},
    {"four-models.tensigraph", QT_TRANSLATE_NOOP("TSessionCommands", "The four models at one K")},
    {"k-family.tensigraph", QT_TRANSLATE_NOOP("TSessionCommands", "A family of K values")},
    {"measured-data.tensigraph", QT_TRANSLATE_NOOP("TSessionCommands", "Measured data and their fit")},
    // "\u00B0" ends its literal: lupdate reads every hex digit after \u.
    {"hill-1938-frog.tensigraph",
     QT_TRANSLATE_NOOP("TSessionCommands",
                       "Hill 1938: frog sartorius at 0 \u00B0"
                       "C")},
    {"rat-fibre-types.tensigraph", QT_TRANSLATE_NOOP("TSessionCommands", "Slow and fast rat muscle fibres")},
};

} // namespace

TSessionCommands::TSessionCommands(QMainWindow* window, TDocument* document, TDialogs* dialogs)
    : QObject(window), window(window), document(document), dialogs(dialogs), recoveryTimer(new QTimer(this)),
      work(new TBackgroundWork(window, dialogs, nullptr))
{
    QMenuBar* bar = window->menuBar();
    QAction* first = bar->actions().value(0);
    mFile = new QMenu(tr("&File"), window);
    mEdit = new QMenu(tr("&Edit"), window);
    bar->insertMenu(first, mFile);
    bar->insertMenu(first, mEdit);

    acNew = mFile->addAction(tr("&New"));
    acOpen = mFile->addAction(tr("&Open\u2026"));
    mRecent = mFile->addMenu(tr("Open &Recent"));
    mExamples = mFile->addMenu(tr("E&xamples"));
    mFile->addSeparator();
    acSave = mFile->addAction(tr("&Save"));
    acSaveAs = mFile->addAction(tr("Save &As\u2026"));
    acNew->setShortcut(QKeySequence::New);
    acOpen->setShortcut(QKeySequence::Open);
    acSave->setShortcut(QKeySequence::Save);
    acSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

    acUndo = mEdit->addAction(tr("&Undo"));
    acRedo = mEdit->addAction(tr("&Redo"));
    acUndo->setShortcut(QKeySequence::Undo);
    acRedo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QUndoStack* undo = document->UndoStack();
    acUndo->setEnabled(undo->canUndo());
    acRedo->setEnabled(undo->canRedo());
    connect(undo, &QUndoStack::canUndoChanged, acUndo, &QAction::setEnabled);
    connect(undo, &QUndoStack::canRedoChanged, acRedo, &QAction::setEnabled);
    // Each entry names the step it would take back or make again ("Undo
    // Draw"), in its text and its tip; with nothing to take back it is
    // plain "Undo".
    connect(undo, &QUndoStack::undoTextChanged, acUndo, [this](const QString& step) {
        acUndo->setText(step.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(step));
        acUndo->setToolTip(step.isEmpty() ? tr("Undo") : tr("Undo %1").arg(step));
        acUndo->setStatusTip(acUndo->toolTip());
    });
    connect(undo, &QUndoStack::redoTextChanged, acRedo, [this](const QString& step) {
        acRedo->setText(step.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(step));
        acRedo->setToolTip(step.isEmpty() ? tr("Redo") : tr("Redo %1").arg(step));
        acRedo->setStatusTip(acRedo->toolTip());
    });

    askFileName = [this](bool save) { return AskWithDialog(save); };
    connect(acNew, &QAction::triggered, this, [this] { New(); });
    connect(acOpen, &QAction::triggered, this, [this] { Open(); });
    connect(acSave, &QAction::triggered, this, [this] { Save(); });
    connect(acSaveAs, &QAction::triggered, this, [this] { SaveAs(); });
    connect(acUndo, &QAction::triggered, this, [this] {
        Run([this] {
            this->document->Undo();
            return true;
        });
    });
    connect(acRedo, &QAction::triggered, this, [this] {
        Run([this] {
            this->document->Redo();
            return true;
        });
    });
    // The list is read when the submenu opens: another window may have
    // added to it.
    connect(mRecent, &QMenu::aboutToShow, this, &TSessionCommands::FillRecent);
    FillExamples();

    connect(document, &TDocument::modifiedChanged, this, &TSessionCommands::UpdateTitle);
    const auto stale = [this] { bRecoveryCopyCurrent = false; };
    connect(document, &TDocument::modifiedChanged, this, stale);
    for (auto changed : {&TDocument::graphChanged, &TDocument::textsChanged, &TDocument::settingsChanged,
                         &TDocument::notesChanged, &TDocument::assignmentChanged})
        connect(document, changed, this, stale);
    connect(undo, &QUndoStack::indexChanged, this, [this] { bRecoveryCopyCurrent = false; });
    // The experiment's contractions and series are no undo steps.
    for (auto changed : {&TExperimentRun::changed, &TExperimentRun::isometricChanged})
        connect(document->Experiment(), changed, this, stale);
    connect(recoveryTimer, &QTimer::timeout, this, &TSessionCommands::KeepRecoveryCopy);
    window->installEventFilter(this);
    NameObjects();
    UpdateTitle();
}

TSessionCommands::~TSessionCommands()
{
    // A clean exit leaves no copy behind.
    DropRecoveryCopy();
}

template <class Command> bool TSessionCommands::Run(Command command)
{
    bool done = false;
    RunGuarded(*dialogs, window, [&] { done = command(); });
    return done;
}

bool TSessionCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window && event->type() == QEvent::Close && !MayDropChanges()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// ---- The commands ----

bool TSessionCommands::MayDropChanges()
{
    if (!document->IsModified())
        return true;
    const QString name = sFileName.isEmpty() ? tr("the new session") : QFileInfo(sFileName).fileName();
    const QMessageBox::StandardButton answer = dialogs->MessageDlg(
        window, tr("Unsaved changes"), tr("Save the changes to %1 first?").arg(name), TMsgDlgType::mtConfirmation,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save)
        return Save();
    return answer == QMessageBox::Discard;
}

bool TSessionCommands::New()
{
    if (!MayDropChanges())
        return false;
    document->Load(TDocumentState());
    SetFileName(QString());
    return true;
}

bool TSessionCommands::Open(const QString& fileName)
{
    if (!MayDropChanges())
        return false;
    const QString name = fileName.isEmpty() ? askFileName(false) : fileName;
    if (name.isEmpty())
        return false;
    return Run([&] { return LoadFile(name, false); });
}

bool TSessionCommands::OpenExample(const QString& fileName)
{
    if (!MayDropChanges())
        return false;
    return Run([&] { return LoadFile(fileName, true); });
}

std::optional<TDocumentState> TSessionCommands::ReadFile(const QString& fileName)
{
    const QLocale locale;
    std::optional<TDocumentState> state
        = work->RunAndWait(tr("Opening %1\u2026").arg(ShownText(QFileInfo(fileName).fileName())),
                           [fileName, locale] { return OpenSessionFile(fileName, locale); });
    // The notes in the language of the window, where the file has them.
    if (state)
        ChooseNotesLanguage(*state, InstalledLanguage());
    return state;
}

bool TSessionCommands::LoadFile(const QString& fileName, bool asNew)
{
    // A file that cannot be read throws before the document changes.
    std::optional<TDocumentState> state = ReadFile(fileName);
    if (!state)
        return false;
    document->Load(std::move(*state));
    SetFileName(asNew ? QString() : fileName);
    if (!asNew)
        AddRecent(fileName);
    return true;
}

bool TSessionCommands::Save()
{
    if (sFileName.isEmpty())
        return SaveAs();
    return SaveTo(sFileName);
}

bool TSessionCommands::SaveAs()
{
    QString name = askFileName(true);
    if (name.isEmpty())
        return false;
    if (QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + sSessionSuffix;
    return SaveTo(name);
}

bool TSessionCommands::SaveTo(const QString& fileName)
{
    return Run([&] {
        document->CommitTableEdit();
        SaveSessionFile(fileName, document->State());
        document->MarkSaved();
        SetFileName(fileName);
        AddRecent(fileName);
        ConfirmOnStatusLine(window, tr("Saved %1").arg(QFileInfo(fileName).fileName()));
        return true;
    });
}

QString TSessionCommands::AskWithDialog(bool save)
{
    const QString filter = tr("Tensigraph sessions (*.tensigraph);;All files (*)");
    const QString folder = sLastFolder.isEmpty() ? QDir::homePath() : sLastFolder;
    const QString name = save ? QFileDialog::getSaveFileName(window, tr("Save session"), folder, filter)
                              : QFileDialog::getOpenFileName(window, tr("Open session"), folder, filter);
    if (!name.isEmpty())
        sLastFolder = QFileInfo(name).absolutePath();
    return name;
}

// ---- The title and the menus ----

void TSessionCommands::SetFileName(const QString& fileName)
{
    sFileName = fileName;
    UpdateTitle();
}

void TSessionCommands::UpdateTitle()
{
    const QString title = sFileName.isEmpty()
        ? QStringLiteral("Tensigraph[*]")
        : QFileInfo(sFileName).fileName() + QStringLiteral("[*] \u2014 Tensigraph");
    window->setWindowTitle(title);
    window->setWindowModified(document->IsModified());
}

void TSessionCommands::AddRecent(const QString& fileName)
{
    QSettings settings = Settings();
    QStringList recent = settings.value(sRecentKey).toStringList();
    const QString path = QFileInfo(fileName).absoluteFilePath();
    recent.removeAll(path);
    recent.prepend(path);
    settings.setValue(sRecentKey, recent.mid(0, iMaxRecent));
}

void TSessionCommands::FillRecent()
{
    mRecent->clear();
    const QStringList recent = Settings().value(sRecentKey).toStringList();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // An "&" in the name is doubled, so that the number stays the
        // entry's one mnemonic.
        QString shown = QFileInfo(path).fileName();
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = mRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        entry->setObjectName(QStringLiteral("mFileRecent%1").arg(i + 1));
        entry->setToolTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, [this, path] { Open(path); });
    }
    if (recent.isEmpty())
        mRecent->addAction(tr("&No recent files"))->setEnabled(false);
}

QStringList TSessionCommands::ExampleFiles()
{
    // Beside the help files in the working folder, as the desktop entry
    // starts the program, or in the installed data.
    QStringList folders{QStringLiteral("examples"),
                        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tensigraph/examples")};
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("tensigraph/examples"),
                                         QStandardPaths::LocateDirectory);
    QStringList files;
    for (const TExample& example : aExamples) {
        for (const QString& folder : folders) {
            const QFileInfo file(QDir(folder).filePath(QLatin1String(example.sFile)));
            if (file.isFile()) {
                files << file.absoluteFilePath();
                break;
            }
        }
    }
    return files;
}

void TSessionCommands::FillExamples()
{
    const QStringList files = ExampleFiles();
    int i = 0;
    for (const TExample& example : aExamples) {
        ++i;
        const auto found = std::find_if(files.begin(), files.end(), [&](const QString& file) {
            return QFileInfo(file).fileName() == QLatin1String(example.sFile);
        });
        if (found == files.end())
            continue;
        const QString path = *found;
        QAction* entry = mExamples->addAction(QStringLiteral("&%1 ").arg(i) + tr(example.sTitle));
        entry->setObjectName(QStringLiteral("mFileExample%1").arg(i));
        entry->setToolTip(tr("Opens the example as a new session"));
        connect(entry, &QAction::triggered, this, [this, path] { OpenExample(path); });
    }
    mExamples->setEnabled(!mExamples->actions().isEmpty());
}

// ---- Recovery after a crash ----

QString TSessionCommands::RecoveryFileName(int slot)
{
    const QString name = slot <= 1 ? QStringLiteral("recovery.") + sSessionSuffix
                                   : QStringLiteral("recovery-%1.").arg(slot) + sSessionSuffix;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(name);
}

// Each program running keeps a copy of its own, under a lock that ends with
// the program: a lock whose program is gone marks a copy a crash left
// behind. At start the window takes such a copy first, to offer it, and
// else a place where no copy lies; a later try takes only the latter, so
// that it never writes over a copy it did not offer.
bool TSessionCommands::ClaimRecoveryCopy(bool takeLeftBehind)
{
    const QString folder = QFileInfo(RecoveryFileName()).absolutePath();
    QDir().mkpath(folder);
    enum class TClaim { Taken, AllKept, Trouble };
    auto claim = [this](bool leftBehind) {
        for (int slot = 1; slot <= iRecoverySlots; ++slot) {
            const QString name = RecoveryFileName(slot);
            if (QFileInfo(name).isFile() != leftBehind)
                continue;
            auto lock = std::make_unique<QLockFile>(name + QStringLiteral(".lock"));
            // Only a program that ended leaves a stale lock, however long
            // the one that holds it has been running.
            lock->setStaleLockTime(0);
            if (lock->tryLock(0)) {
                recoveryLock = std::move(lock);
                sRecoveryFile = name;
                return TClaim::Taken;
            }
            if (lock->error() != QLockFile::LockFailedError)
                return TClaim::Trouble;
        }
        return TClaim::AllKept;
    };
    TClaim result = takeLeftBehind ? claim(true) : TClaim::AllKept;
    if (result == TClaim::AllKept)
        result = claim(false);
    if (result == TClaim::Taken)
        return true;
    TellRecoveryTrouble(result == TClaim::Trouble
                            ? tr("the folder %1 cannot be written").arg(QDir::toNativeSeparators(folder))
                            : tr("%1 other Tensigraph windows keep their copies").arg(iRecoverySlots));
    return false;
}

// Said once, until a copy is written again: the timer goes on trying.
void TSessionCommands::TellRecoveryTrouble(const QString& reason)
{
    if (bRecoveryTroubleTold)
        return;
    bRecoveryTroubleTold = true;
    qWarning("%s", qPrintable(reason));
    NoticeOnStatusLine(window, tr("Unsaved work cannot be copied for recovery after a crash: %1. "
                                  "Tensigraph keeps trying.")
                                   .arg(reason));
}

void TSessionCommands::OfferRecovery()
{
    bRecoveryStarted = true;
    recoveryTimer->start(iRecoveryMilliseconds);
    if (!ClaimRecoveryCopy(true))
        return;
    if (QFileInfo(sRecoveryFile).isFile()) {
        const QMessageBox::StandardButton answer = dialogs->MessageDlg(
            window, tr("Recover unsaved work"),
            tr("Tensigraph did not end properly last time. Restore the work that was not saved?"),
            TMsgDlgType::mtConfirmation, QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            Run([&] {
                std::optional<TDocumentState> state = ReadFile(sRecoveryFile);
                if (!state)
                    return false;
                document->Load(std::move(*state), true);
                SetFileName(QString());
                return true;
            });
        }
    }
    bRecoveryCopyCurrent = false;
    KeepRecoveryCopy();
}

void TSessionCommands::KeepRecoveryCopy()
{
    if (!bRecoveryStarted || bRecoveryCopyCurrent)
        return;
    if (!recoveryLock && !ClaimRecoveryCopy(false))
        return;
    if (!document->IsModified()) {
        QFile::remove(sRecoveryFile);
    } else {
        try {
            SaveSessionFile(sRecoveryFile, document->State());
        } catch (const TAppError& error) {
            TellRecoveryTrouble(error.Message());
            return;
        }
    }
    bRecoveryCopyCurrent = true;
    bRecoveryTroubleTold = false;
}

void TSessionCommands::DropRecoveryCopy()
{
    if (!recoveryLock)
        return;
    QFile::remove(sRecoveryFile);
    recoveryLock.reset();
}

void TSessionCommands::NameObjects()
{
    const std::pair<QObject*, const char*> named[] = {
        {mFile, "mFile"},
        {acNew, "mFileNew"},
        {acOpen, "mFileOpen"},
        {mRecent, "mFileRecent"},
        {mExamples, "mFileExamples"},
        {acSave, "mFileSave"},
        {acSaveAs, "mFileSaveAs"},
        {mEdit, "mEdit"},
        {acUndo, "mEditUndo"},
        {acRedo, "mEditRedo"},
    };
    for (const auto& [object, name] : named)
        object->setObjectName(QLatin1String(name));
}
