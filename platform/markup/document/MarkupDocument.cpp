/*
 * Turns markup text into a tree of elements in one forward pass of a QXmlStreamReader, without
 * asking whether the types and properties it names exist. Each start tag yields one element: its
 * directives fill fields of their own, its other attributes are kept as text, and a value that
 * begins with a brace is parsed into a binding as well. The helpers report a bad value as a
 * FormatError that knows no position; ReadRoot turns it into a MarkupError with the line of the
 * start tag read last.
 */
#include "platform/markup/document/MarkupDocument.h"

#include "platform/core/Text.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>

namespace Platform {
namespace {

constexpr QStringView ElementNamespace = u"urn:kelvor:elements";
constexpr QStringView DirectiveNamespace = u"urn:kelvor:markup";

std::string Utf8(QStringView text)
{
    return text.toUtf8().toStdString();
}

// The pattern does not ask for Unicode properties, so only ASCII letters, digits and underscores
// pass; "2nd" and an empty text are refused.
std::string Identifier(std::string_view text)
{
    static const QRegularExpression identifier(R"(^[A-Za-z_]\w*$)");
    if (!identifier.match(QString::fromUtf8(text)).hasMatch())
        throw FormatError("\"" + std::string(text) + "\" is not a name.");
    return std::string(text);
}

/// What stands between "{`keyword` " and "}".
std::string_view InsideBraces(std::string_view text, const std::string& keyword)
{
    if (!text.starts_with("{" + keyword + " ") || !text.ends_with('}'))
        throw FormatError("Expected {" + keyword + " ...} instead of \"" + std::string(text) + "\".");
    // For "{x:Bind A.B}", 12 characters with a keyword of 6, this skips 8 and keeps 12 - 6 - 3 =
    // 3, "A.B". The check above guarantees both braces and the space, so neither number can
    // underflow.
    return Trim(text.substr(keyword.size() + 2, text.size() - keyword.size() - 3));
}

// An event's binding accepts only Source=View, a property's only a mode or a converter. Options
// are compared as written, so "Mode = TwoWay" is refused; of two modes the later one counts.
void ParseBindingOption(std::string_view option, BindingExpression& binding)
{
    constexpr std::string_view converter = "Converter=";
    if (binding.IsCall && option == "Source=View")
        binding.StartsAtView = true;
    else if (!binding.IsCall && option == "Mode=OneTime")
        binding.Mode = BindingMode::OneTime;
    else if (!binding.IsCall && option == "Mode=OneWay")
        binding.Mode = BindingMode::OneWay;
    else if (!binding.IsCall && option == "Mode=TwoWay")
        binding.Mode = BindingMode::TwoWay;
    else if (!binding.IsCall && option.starts_with(converter))
        binding.Converter = Identifier(InsideBraces(option.substr(converter.size()), "StaticResource"));
    else
        throw FormatError("This binding has no option \"" + std::string(option) + "\".");
}

BindingExpression ParseBinding(std::string_view text)
{
    const auto arguments = Split(InsideBraces(text, "x:Bind"), ",");
    BindingExpression binding;
    std::string_view path = Trim(arguments.front());
    // Settled before the options are read, because it decides which of them are allowed. "A.F()"
    // becomes a call with the path A, F.
    binding.IsCall = path.ends_with("()");
    if (binding.IsCall)
        path.remove_suffix(2);
    for (const auto step : Split(path, "."))
        binding.Path.push_back(Identifier(step));
    for (std::size_t i = 1; i < arguments.size(); ++i)
        ParseBindingOption(Trim(arguments[i]), binding);
    return binding;
}

MarkupName NameIn(QStringView namespaceUri, QStringView name)
{
    constexpr QStringView usingScheme = u"using:";
    if (namespaceUri == ElementNamespace)
        return {{}, Utf8(name)};
    if (namespaceUri.startsWith(usingScheme))
        return {Utf8(namespaceUri.sliced(usingScheme.size())), Utf8(name)};
    throw FormatError("\"" + Utf8(name) + "\" lies in no known namespace.");
}

class Parser {
public:
    Parser(const std::string& file, const QString& text) : _file(file), _text(text), _reader(text) {}

    MarkupElement ReadRoot()
    {
        try {
            MarkupElement document;
            // The root is read as the child of a nameless element. Reading goes on to the end of
            // the document, so a syntax error after the root is found too, and without an error
            // there is exactly one child to return.
            ReadChildren(document);
            if (!_reader.hasError())
                return std::move(document.Children.front());
        } catch (const FormatError& error) {
            throw MarkupError(_file, _line, error.what());
        }
        throw MarkupError(_file, int(_reader.lineNumber()), Utf8(_reader.errorString()));
    }

private:
    void ReadChildren(MarkupElement& parent)
    {
        // Each call consumes the end tag that belongs to its parent, which keeps the nested calls
        // in step. After a syntax error the reader is at its end, so all levels return and
        // ReadRoot finds the error.
        while (!_reader.atEnd() && _reader.readNext() != QXmlStreamReader::EndElement) {
            if (_reader.isStartElement())
                parent.Children.push_back(ReadElement());
            else if (_reader.isCharacters() && !_reader.isWhitespace())
                throw FormatError("Text belongs in an attribute.");
        }
    }

    MarkupElement ReadElement()
    {
        // The reader stands at the end of the start tag, which may span several lines.
        const QStringView consumed = QStringView(_text).first(_reader.characterOffset());
        _line = int(_reader.lineNumber() - consumed.sliced(consumed.lastIndexOf(u'<')).count(u'\n'));

        // Recorded before the directives are read: x:DataType has a prefix inside its value, where
        // the reader does not resolve it.
        for (const auto& declaration : _reader.namespaceDeclarations())
            _prefixes[declaration.prefix().toString()] = declaration.namespaceUri().toString();

        MarkupElement element;
        element.Type = NameIn(_reader.namespaceUri(), _reader.name());
        // Stored before the children are read, since they overwrite _line.
        element.Line = _line;
        for (const auto& attribute : _reader.attributes()) {
            if (attribute.namespaceUri() == DirectiveNamespace)
                ReadDirective(attribute.name(), attribute.value().toString(), element);
            else
                element.Attributes.push_back(ReadAttribute(attribute));
        }
        ReadChildren(element);
        return element;
    }

    static MarkupAttribute ReadAttribute(const QXmlStreamAttribute& source)
    {
        // The name keeps its prefix as written.
        MarkupAttribute attribute{Utf8(source.qualifiedName()), Utf8(source.value()), {}};
        if (attribute.Text.starts_with('{'))
            attribute.Binding = ParseBinding(attribute.Text);
        return attribute;
    }

    void ReadDirective(QStringView name, const QString& value, MarkupElement& element)
    {
        if (name == u"Class") {
            // "Kelvor.Views.MainView" splits at its last dot into "Kelvor.Views" and "MainView";
            // without a dot the namespace is empty.
            element.Class = {Utf8(value.section(u'.', 0, -2)), Identifier(Utf8(value.section(u'.', -1)))};
        } else if (name == u"DataType") {
            // Without a colon the prefix is empty and finds the default namespace. An undeclared
            // prefix finds an empty URI, which NameIn refuses.
            element.DataType = NameIn(_prefixes[value.section(u':', 0, -2)], value.section(u':', -1));
        } else if (name == u"Name") {
            element.Name = Identifier(Utf8(value));
        } else if (name == u"ConnectionId") {
            // Text that is not a number gives 0, so the check below catches it together with zero
            // and negative ids.
            element.ConnectionId = value.toInt();
            if (element.ConnectionId <= 0)
                throw FormatError("A connection id is a whole number from 1 on.");
        } else {
            throw FormatError("There is no directive x:" + Utf8(name) + ".");
        }
    }

    std::string _file;
    // The same text that the reader gets, because its character offsets are used to index into it.
    QString _text;
    QXmlStreamReader _reader;
    std::map<QString, QString> _prefixes;
    int _line = 1;
};

} // namespace

// The result points into Type.Name, so it must not outlive the element or a change of that name.
std::string_view MarkupElement::PropertyName() const
{
    const auto dot = Type.Name.find('.');
    return dot == std::string::npos ? std::string_view() : std::string_view(Type.Name).substr(dot + 1);
}

MarkupDocument MarkupDocument::Read(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw IOError(path + ": " + Utf8(file.errorString()));
    return {path, Parser(path, QString::fromUtf8(file.readAll())).ReadRoot()};
}

} // namespace Platform
