#pragma once

#include "KelvorLibraryUWP/io/Decimal.h"
#include "KelvorLibraryUWP/io/MrmChannelConstant.h"
#include "KelvorLibraryUWP/model/Transition.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <string>

namespace Kelvor::Shimadzu {

/// One row of the instrument's method table: a transition that is measured between two times (minutes).
/// The row is its cells; every other property is a view of one of them, in the current culture. Reading a cell that
/// is missing is a `LookupError`, reading one that is no number a `FormatError`.
class MrmChannel {
public:
    using Cells = Platform::OrderedMap<std::string, std::string>;

    /// A channel of the cells, completed with defaults and with its numbers in their plain form; null if it fails
    /// `CheckIntegrity`. Cells titled "Q1", "Q3" and "CE" take the instrument's titles, unless those are present too.
    static std::shared_ptr<MrmChannel> CreateMrmChannelFromParams(const Cells& info);

    /// True if the channel has a name, both m/z values and a polarity.
    static bool CheckIntegrity(const MrmChannel& channel);

    /// By transition and times alone.
    bool Equals(const MrmChannel* other) const;

    /// The cells by their column titles.
    const Cells& Parameters() const { return _parameters; }
    void set_Parameters(Cells parameters) { _parameters = std::move(parameters); }

    std::string Name() const { return _parameters.At(Title::Name); }
    void set_Name(std::string name) { _parameters[Title::Name] = std::move(name); }

    std::string Class() const { return _parameters.At(Title::Class); }
    void set_Class(std::string name) { _parameters[Title::Class] = std::move(name); }

    std::string Subclass() const { return _parameters.At(Title::Subclass); }
    void set_Subclass(std::string name) { _parameters[Title::Subclass] = std::move(name); }

    int Event() const { return IntegerAt(Title::Event); }
    void set_Event(int number) { Store(Title::Event, number); }

    Kelvor::Polarity Polarity() const { return static_cast<Kelvor::Polarity>(IntegerAt(Title::Polarity)); }
    void set_Polarity(Kelvor::Polarity polarity) { Store(Title::Polarity, static_cast<int>(polarity)); }

    Decimal Q1() const { return DecimalAt(Title::Q1); }
    void set_Q1(const Decimal& mz) { Store(Title::Q1, mz); }

    Decimal Q3() const { return DecimalAt(Title::Q3); }
    void set_Q3(const Decimal& mz) { Store(Title::Q3, mz); }

    /// With the table's sign, which is a minus in positive mode; 0 if the cell is no number.
    Decimal CE() const;
    void set_CE(const Decimal& volts) { Store(Title::CE, volts); }

    Decimal StartTime() const { return DecimalAt(Title::StartTime); }
    void set_StartTime(const Decimal& time) { Store(Title::StartTime, time); }

    Decimal EndTime() const { return DecimalAt(Title::EndTime); }
    void set_EndTime(const Decimal& time) { Store(Title::EndTime, time); }

    Decimal PauseTime() const { return DecimalAt(Title::PauseTime); }
    void set_PauseTime(const Decimal& time) { Store(Title::PauseTime, time); }

    Decimal DwellTime() const { return DecimalAt(Title::DwellTime); }
    void set_DwellTime(const Decimal& time) { Store(Title::DwellTime, time); }

    Decimal RetensionTime() const { return DecimalAt(Title::RetentionTime); }
    void set_RetensionTime(const Decimal& time) { Store(Title::RetentionTime, time); }

    Kelvor::Transition Transition() const;
    void set_Transition(const Kelvor::Transition& transition);

private:
    int IntegerAt(const std::string& title) const;
    Decimal DecimalAt(const std::string& title) const { return Decimal::Parse(_parameters.At(title)); }
    void Store(const std::string& title, int value) { _parameters[title] = std::to_string(value); }
    void Store(const std::string& title, const Decimal& value) { _parameters[title] = value.ToString(); }

    void NormalizeInteger(const std::string& title, int fallback);
    void NormalizeDecimal(const std::string& title, const Decimal& ifMissing = {});

    Cells _parameters;
};

using MrmChannelList = std::vector<std::shared_ptr<MrmChannel>>;

} // namespace Kelvor::Shimadzu
