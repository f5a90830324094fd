// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class TDialogs;
class TDocument;

// The presentation view: the document's graph alone in a resizable window,
// drawn again from its record at the window's size with text and lines
// scaled, a legend naming each curve's model and parameters and an optional
// title. It follows the graph as curves are drawn or cleared; F11 shows it
// on the full screen and back; it saves the picture as seen, at its size.
class TfPresentation : public QWidget {
    Q_OBJECT

public:
    TfPresentation(QWidget* main, TDocument* document, TDialogs* dialogs);

    QString Title() const { return sTitle; }
    void SetTitle(const QString& title);
    // The picture as the window shows it, at any size in pixels.
    QImage Picture(const QSize& size) const;

    void ToggleFullScreen();
    void AskTitle();
    void SavePicture();

    QAction* acFullScreen;
    QAction* acTitle;
    QAction* acSave;
    QAction* acClose;
    // The name of the file to save to; empty when the user cancels. A file
    // dialog by default; tests answer in its place.
    std::function<QString()> askFileName;
    // The title to show; false when the user cancels. An input dialog by
    // default.
    std::function<bool(QString&)> askTitle;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString AskWithDialog();
    bool AskTitleWithDialog(QString& title);

    TDocument* document;
    TDialogs* dialogs;
    QString sTitle;
};

// The View menu, before `before` in the main window's menu bar, with
// "Presentation" (opens or raises the one presentation view of the window).
// Returns the menu.
QMenu* InstallPresentation(QMainWindow* main, QAction* before, TDocument* document, TDialogs* dialogs);

// The presentation view of a main window, if it has been opened.
TfPresentation* PresentationOf(const QWidget* main);
