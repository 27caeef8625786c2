/*
 * Keeps a QComboBox in step with the items and selection of Selector. A choice by the user goes
 * from the activated signal to Select, while changes to the items or the selection come back
 * through OnItemsChanged and ShowSelection. The widget paints its own closed state, to show a
 * placeholder or a shortened text.
 */
#include "platform/ui/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace Platform {

namespace {

class ChoiceWidget final : public QComboBox {
public:
    ChoiceWidget()
    {
        setFocusPolicy(Qt::StrongFocus);
        // The width follows the six characters set below rather than the longest item.
        setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(6);
    }

    void showPopup() override
    {
        setFocus();
        // The default delegate ignores the style sheet. Most boxes are never opened, so it is replaced only now.
        if (!qobject_cast<QStyledItemDelegate*>(itemDelegate()))
            setItemDelegate(new QStyledItemDelegate(this));
        constexpr int RoomForScrollBar = 16;
        // The list may need more width than the closed box has.
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + RoomForScrollBar);
        QComboBox::showPopup();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);

        const bool isEmpty = currentIndex() < 0;
        const QRect room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        painter.setPen(palette().color(isEmpty ? QPalette::PlaceholderText : QPalette::Text));
        painter.drawText(
            room, Qt::AlignVCenter,
            fontMetrics().elidedText(isEmpty ? placeholderText() : currentText(), Qt::ElideRight, room.width()));
    }
};

QComboBox& BoxOf(const ComboBox& box)
{
    return static_cast<QComboBox&>(box.Widget());
}

} // namespace

ComboBox::ComboBox() : Selector(new ChoiceWidget)
{
    // Qt emits activated only for the user's choices, so setCurrentIndex in ShowSelection does not
    // lead back here. An index of -1 becomes a huge unsigned number and fails the check.
    QObject::connect(&BoxOf(*this), &QComboBox::activated, Callback([this] {
        const auto index = static_cast<std::size_t>(BoxOf(*this).currentIndex());
        if (index < Items().size())
            Select({Items()[index]}, true);
    }));
}

void ComboBox::set_PlaceholderText(const std::string& text)
{
    BoxOf(*this).setPlaceholderText(QString::fromStdString(text));
}

bool ComboBox::OnWidgetEvent(QEvent& event)
{
    if (event.type() == QEvent::Wheel) {
        // Returning true keeps the box from changing its choice, and the ignored event passes on
        // to the parent widget.
        event.ignore();
        return true;
    }
    return Selector::OnWidgetEvent(event);
}

void ComboBox::OnItemsChanged()
{
    QComboBox& box = BoxOf(*this);
    QStringList texts, shown;
    for (const Object& item : Items())
        texts << QString::fromStdString(item.As<std::string>());
    for (int i = 0; i < box.count(); ++i)
        shown << box.itemText(i);
    // Refilling loses the current index, and Qt may pick one itself, hence ShowSelection. Equal
    // texts leave the widget untouched.
    if (texts != shown) {
        box.clear();
        box.addItems(texts);
        ShowSelection();
    }
    Selector::OnItemsChanged();
}

void ComboBox::ShowSelection()
{
    const auto index = Selection().empty() ? std::nullopt : IndexOf(Selection().front());
    // An index of -1 makes the box show its placeholder.
    BoxOf(*this).setCurrentIndex(index ? static_cast<int>(*index) : -1);
}

} // namespace Platform
