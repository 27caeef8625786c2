/*
 * Installs the application's style, palette, font and style sheet, and draws its icons from SVG
 * resources. An icon keeps its SVG text and swaps the ink colour at paint time, so one file serves
 * the normal, checked and disabled states. `Style` takes its standard icons from `ThemeIcon` as
 * well. `Restyle` and `SetStyleFlag` bring a widget up to date after something that the style
 * sheet selects by has changed.
 */
#include "platform/ui/Theme.h"

#include "platform/core/Errors.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QSvgRenderer>
#include <QWidget>

namespace Platform {

namespace {

/// The colour in which the icons are drawn in their files.
constexpr char Ink[] = "#454d59";
constexpr char DisabledInk[] = "#b0b6bf";
constexpr char Accent[] = "#1f5fd1";

QByteArray ReadResource(const QString& name)
{
    QFile file(":/theme/" + name);
    // A file that cannot be opened reads as empty, which `ThemeIcon` turns into an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class IconEngine final : public QIconEngine {
public:
    IconEngine(QString name, QByteArray svg) : _name(std::move(name)), _svg(std::move(svg)) {}

    QIconEngine* clone() const override { return new IconEngine(_name, _svg); }

    /// A square at the left of the rectangle.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Disabled wins over checked: an icon that is both is drawn in `DisabledInk`.
        const char* color = mode == QIcon::Disabled ? DisabledInk : state == QIcon::On ? Accent : Ink;
        // A rectangle of 20 by 16 gives a picture of 16 by 16 at its top left.
        const int side = std::min(rect.width(), rect.height());
        // `replace` changes the array it is called on, so it works on a copy; `_svg` must keep
        // `Ink` for the next paint to find.
        QSvgRenderer(QByteArray(_svg).replace(Ink, color)).render(painter, QRect(rect.topLeft(), QSize(side, side)));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // Everything that alters the picture must be in the key, or one state would be shown for
        // another.
        const QString key =
            QString("theme/%1/%2x%3/%4/%5").arg(_name).arg(size.width()).arg(size.height()).arg(mode).arg(state);
        QPixmap picture;
        // An empty size gives a null pixmap, on which no painter could work.
        if (size.isEmpty() || QPixmapCache::find(key, &picture))
            return picture;
        picture = QPixmap(size);
        // A new pixmap's contents are undefined until it is filled.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        // The painter must let go of the pixmap before the cache shares it.
        painter.end();
        QPixmapCache::insert(key, picture);
        return picture;
    }

private:
    QString _name;
    QByteArray _svg;
};

/// What a style sheet cannot say.
class Style final : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        switch (hint) {
        case SH_Slider_AbsoluteSetButtons:
            return Qt::LeftButton;
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_UnderlineShortcut:
        case SH_EtchDisabledText:
        case SH_ScrollBar_ContextMenu: // it would run an event loop of its own
            return false;
        default:
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        const std::pair<StandardPixmap, const char*> own[] = {
            {SP_LineEditClearButton, "close"},   {SP_ArrowBack, "back"},          {SP_ArrowForward, "forward"},
            {SP_FileDialogToParent, "up"},       {SP_FileDialogNewFolder, "add"}, {SP_FileDialogListView, "list"},
            {SP_FileDialogDetailedView, "table"}};
        for (const auto& [standard, name] : own) {
            if (standard == icon)
                return ThemeIcon(name);
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

/// The program is light whatever the desktop is.
QPalette LightPalette()
{
    QPalette palette(QColor("#f2f3f5"), QColor("#f2f3f5"));
    const std::pair<QPalette::ColorRole, const char*> colors[] = {
        {QPalette::WindowText, "#1f242c"},      {QPalette::Text, "#1f242c"},
        {QPalette::ButtonText, "#1f242c"},      {QPalette::Base, "#ffffff"},
        {QPalette::AlternateBase, "#fafbfc"},   {QPalette::Mid, "#d5d9df"},
        {QPalette::Highlight, "#cfe0fc"},       {QPalette::HighlightedText, "#1f242c"},
        {QPalette::PlaceholderText, "#858c97"}, {QPalette::Link, Accent}};
    for (const auto& [role, color] : colors)
        palette.setColor(role, QColor(color));
    // The loop above set these roles for every colour group, so the disabled ones have to come
    // after it.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(DisabledInk));
    return palette;
}

} // namespace

void ApplyTheme()
{
    // Every `UIElement` constructor calls this. The style sheet, set last, is the mark that the
    // work is done.
    if (!qApp->styleSheet().isEmpty())
        return;
    QFont font(QStringList{"Open Sans", "Noto Sans CJK JP"});
    font.setPixelSize(13);
    QApplication::setStyle(new Style);
    QApplication::setPalette(LightPalette());
    QApplication::setFont(font);
    QApplication::setWindowIcon(QIcon(":/theme/icons/application.svg"));
    qApp->setStyleSheet(ReadResource("style.qss"));
}

QIcon ThemeIcon(const std::string& name)
{
    QByteArray svg = ReadResource("icons/" + QString::fromStdString(name) + ".svg");
    // The file is read here and not at the first paint, so a misspelt name fails at the call that
    // contains it.
    if (svg.isEmpty())
        throw ArgumentError("There is no such icon.", name);
    return QIcon(new IconEngine(QString::fromStdString(name), std::move(svg)));
}

void Restyle(QWidget& widget)
{
    // Qt polishes such a widget before it is first shown and will see the new values then.
    if (!widget.testAttribute(Qt::WA_WState_Polished))
        return;
    widget.style()->unpolish(&widget);
    widget.style()->polish(&widget);
    widget.update();
}

void SetStyleFlag(QWidget& widget, const char* name, bool value)
{
    // A property that was never set reads as false, so a first call with false does not create it.
    if (widget.property(name).toBool() == value)
        return;
    widget.setProperty(name, value);
    Restyle(widget);
}

} // namespace Platform
