/*
 * Puts questions to the user without blocking: a call shows a widget and returns a task at once,
 * and the signal of the widget's closing completes that task. File pickers are built by `AskFiles`
 * and message boxes by `NewMessageBox`; both end in `Open`, which ties the answer and the deletion
 * to the dialog's end. Menus are no dialogs and do the same by themselves in `AskCommand`. Callers
 * come in through `UserPrompts`, which hands out the real windows or whatever `SetUserPrompts` has
 * put in their place.
 */
#include "platform/ui/UserPrompts.h"

#include "platform/core/Task.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Window.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

namespace Platform {

namespace {

/// The desktop's icon theme may be missing, or dark.
class FileIcons final : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override { return ThemeIcon(type == File ? "file" : "folder"); }
    QIcon icon(const QFileInfo& file) const override { return icon(file.isDir() ? Folder : File); }
};

// Qt's syntax for a name filter: "Text" with ".txt" and ".md" becomes "Text (*.txt *.md)". The
// star goes straight before the extension, so that must bring its own dot.
QString FilterOf(const FileTypeChoice& choice)
{
    QStringList patterns;
    for (const std::string& extension : choice.Extensions)
        patterns << "*" + QString::fromStdString(extension);
    return QString::fromStdString(choice.Name) + " (" + patterns.join(' ') + ")";
}

// Null until the window is activated; the prompt then has no parent. The theme is applied here
// because every prompt passes through before it makes its widget.
QWidget* ThemedParent()
{
    ApplyTheme();
    return Window::Current().Widget();
}

/// Opens the dialog without waiting for it. The task's value is what `answer` says once it has closed.
template <class Answer>
auto Open(QDialog* dialog, Answer answer)
{
    const TaskSource<std::invoke_result_t<Answer>> source;
    // The answer reads the dialog, so it is taken before the deletion, which is itself deferred
    // because the dialog is still emitting this signal.
    QObject::connect(dialog, &QDialog::finished, dialog, [=] {
        source.CompleteWith(answer);
        dialog->deleteLater();
    });
    dialog->open();
    return source.Task();
}

/// Qt's own dialog cuts sizes and dates short, and lists a type that is the same for every file.
void FitFileList(QFileDialog& dialog)
{
    // The order of the columns in Qt's file model; the values serve as section numbers below.
    enum Column { Name, Size, Type, Date };
    const auto* list = dialog.findChild<QTreeView*>("treeView");
    if (!list)
        return; // the desktop's dialog is in use
    QHeaderView& header = *list->header();
    // Otherwise the date, being last, would take the spare width that is meant for the name.
    header.setStretchLastSection(false);
    header.setSectionResizeMode(Name, QHeaderView::Stretch);
    header.setSectionResizeMode(Size, QHeaderView::ResizeToContents);
    header.setSectionResizeMode(Date, QHeaderView::ResizeToContents);
    header.hideSection(Type);
}

Task<std::vector<std::string>> AskFiles(const QString& title, const std::vector<FileTypeChoice>& choices,
                                        QFileDialog::FileMode mode)
{
    // The dialog does not own its icon provider and is still open when this function returns, so
    // the provider has to be static.
    static FileIcons icons;
    auto* dialog = new QFileDialog(ThemedParent(), title, QDir::currentPath());
    dialog->setFileMode(mode);
    // The mode alone tells the pickers apart: `AnyFile`, which allows a name that does not exist
    // yet, means saving.
    dialog->setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The save picker asks itself, once the name has its extension.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setIconProvider(&icons);
    QStringList filters;
    for (const auto& choice : choices)
        filters << FilterOf(choice);
    dialog->setNameFilters(filters);
    dialog->resize(820, 520);
    FitFileList(*dialog);
    // Qt can report a selection even for a cancelled dialog, so the result decides; after a cancel
    // the list is empty.
    return Open(dialog, [dialog] {
        std::vector<std::string> paths;
        for (const QString& path : dialog->result() == QDialog::Accepted ? dialog->selectedFiles() : QStringList())
            paths.push_back(path.toStdString());
        return paths;
    });
}

QMessageBox* NewMessageBox(const std::string& title, const std::string& content)
{
    auto* box = new QMessageBox(ThemedParent());
    box->setWindowTitle(QApplication::applicationDisplayName());
    // Without a title the content moves up into the main text, and there is no informative text.
    box->setText(QString::fromStdString(title.empty() ? content : title));
    // Must come before the loop over the labels, since Qt makes the informative label only when
    // its text is set.
    if (!title.empty())
        box->setInformativeText(QString::fromStdString(content));
    SetStyleFlag(*box, "titled", !title.empty());
    // Messages quote file names and files' contents.
    for (QLabel* label : box->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return box;
}

class WindowPrompts final : public IUserPrompts {
public:
    Task<std::vector<std::string>> AskFilesToOpen(const std::vector<std::string>& extensions, bool several) override
    {
        return AskFiles("Open", {{"Files", extensions}},
                        several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }

    Task<std::vector<std::string>> AskFileToSave(const std::vector<FileTypeChoice>& choices) override
    {
        return AskFiles("Save", choices, QFileDialog::AnyFile);
    }

    Task<bool> AskToReplace(const std::string& fileName) override
    {
        QMessageBox* box = NewMessageBox("Replace " + fileName + "?", "A file of this name exists already.");
        const QAbstractButton* replace = box->addButton("Replace", QMessageBox::AcceptRole);
        // Cancel is the default, so pressing Enter at once replaces nothing. Closing the box by
        // Escape also leaves another button than `replace` as the clicked one, which gives false.
        box->setDefaultButton(box->addButton(QMessageBox::Cancel));
        return Open(box, [=] { return box->clickedButton() == replace; });
    }

    Task<> ShowMessage(const std::string& title, const std::string& content) override
    {
        QMessageBox* box = NewMessageBox(title, content);
        box->setDefaultButton(box->addButton(QMessageBox::Close));
        return Open(box, [] {});
    }

    Task<std::optional<std::size_t>> AskCommand(const std::vector<std::string>& labels, Point position) override
    {
        QWidget* window = ThemedParent();
        auto* menu = new QMenu(window);
        // Shared by the actions and the closing handler. It stays empty if the menu is dismissed;
        // choosing "Copy" from "Cut", "Copy" sets it to 1.
        const auto chosen = std::make_shared<std::optional<std::size_t>>();
        for (std::size_t i = 0; i < labels.size(); ++i)
            menu->addAction(QString::fromStdString(labels[i]), menu, [chosen, i] { *chosen = i; });

        const TaskSource<std::optional<std::size_t>> source;
        // Queued, because a menu hides before it says what was chosen.
        QObject::connect(
            menu, &QMenu::aboutToHide, menu,
            [=] {
                source.CompleteWith([&] { return *chosen; });
                menu->deleteLater();
            },
            Qt::QueuedConnection);
        const QPoint inWindow = QPointF(position.X, position.Y).toPoint();
        // Before activation there is no window to map from, and the position is taken as one on
        // the screen.
        menu->popup(window ? window->mapToGlobal(inWindow) : inWindow);
        return source.Task();
    }
};

// Not owned: whoever sets it must keep it alive until it is replaced.
IUserPrompts* standIn = nullptr;

} // namespace

IUserPrompts& UserPrompts()
{
    static WindowPrompts windows;
    return standIn ? *standIn : windows;
}

IUserPrompts* SetUserPrompts(IUserPrompts* prompts)
{
    return std::exchange(standIn, prompts);
}

} // namespace Platform
