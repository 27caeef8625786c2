/*
 * Turns a row of text cells into a channel and keeps its typed properties in step with that text.
 * Creation first settles the titles, then rewrites the numbers in plain form and finally rejects
 * rows without masses or polarity. The cells are the only state, so each getter parses anew and
 * each setter replaces text.
 */
#include "KelvorLibraryUWP/io/MrmChannel.h"

#include "platform/core/Text.h"

namespace Kelvor::Shimadzu {

std::shared_ptr<MrmChannel> MrmChannel::CreateMrmChannelFromParams(const Cells& info)
{
    const auto channel = std::make_shared<MrmChannel>();
    Cells& cells = channel->_parameters;
    // Set first, so that these cells exist even if `info` lacks them; values from `info` then
    // overwrite the blanks.
    cells = {{Title::Event, ""}, {Title::Class, ""}, {Title::Subclass, ""}};
    for (const auto& [title, text] : info) {
        const std::string fullTitle = MrmChannelConstant::FullTitle(title);
        // With both "Q1" = 5 and "m/z(1)" = 300 given, each keeps its own cell and the mass is
        // 300. Renaming regardless would let one overwrite the other.
        cells[info.Contains(fullTitle) ? title : fullTitle] = text;
    }

    // What the table lacks is appended in the order of these steps, and is written in that order.
    if (!cells.Contains(Title::Name))
        channel->set_Name("");
    channel->NormalizeInteger(Title::Event, 0);
    // A missing or unreadable polarity becomes `NotDefined`, which makes `CheckIntegrity` fail and
    // the result null.
    channel->NormalizeInteger(Title::Polarity, static_cast<int>(Kelvor::Polarity::NotDefined));
    for (const char* title : {Title::Q1, Title::Q3, Title::CE, Title::StartTime, Title::EndTime})
        channel->NormalizeDecimal(title);
    channel->NormalizeDecimal(Title::PauseTime, Decimal(10));
    channel->NormalizeDecimal(Title::DwellTime, Decimal(100));
    channel->NormalizeDecimal(Title::RetentionTime, Decimal(1, 3));
    // These three are fixed and replace whatever `info` held.
    cells["Type"] = "3";
    cells["Acquisition Mode"] = "15";
    cells["Event Time"] = "0.001";

    return CheckIntegrity(*channel) ? channel : nullptr;
}

// Indexing creates an absent cell, so missing and unreadable text both end in the fallback.
void MrmChannel::NormalizeInteger(const std::string& title, int fallback)
{
    Store(title, Platform::TryParseInteger(_parameters[title]).value_or(fallback));
}

// Only a missing cell gets `ifMissing`; unreadable text becomes 0. An absent dwell time is thus
// 100, but "abc" gives 0.
void MrmChannel::NormalizeDecimal(const std::string& title, const Decimal& ifMissing)
{
    const std::string* text = _parameters.Find(title);
    Store(title, text ? Decimal::TryParse(*text).value_or(Decimal()) : ifMissing);
}

bool MrmChannel::CheckIntegrity(const MrmChannel& channel)
{
    const Kelvor::Transition transition = channel.Transition();
    if (transition.Q1() == 0 || transition.Q3() == 0 || transition.Polarity() == Kelvor::Polarity::NotDefined)
        return false;
    // Any name will do, the empty one too, but a row without the cell is an error.
    channel.Name();
    return true;
}

bool MrmChannel::Equals(const MrmChannel* other) const
{
    return other && Transition().Equals(other->Transition()) && StartTime() == other->StartTime() &&
           EndTime() == other->EndTime();
}

// Tolerates unreadable text, unlike the other decimal getters, but a missing cell still throws.
Decimal MrmChannel::CE() const
{
    return Decimal::TryParse(_parameters.At(Title::CE)).value_or(Decimal());
}

Transition MrmChannel::Transition() const
{
    return {Q1().ToDouble(), Q3().ToDouble(), CE().ToDouble(), Polarity()};
}

void MrmChannel::set_Transition(const Kelvor::Transition& transition)
{
    // Converted first, so that a value out of range leaves the row as it was.
    const Decimal q1 = Decimal::FromDouble(transition.Q1());
    const Decimal q3 = Decimal::FromDouble(transition.Q3());
    const Decimal ce = Decimal::FromDouble(transition.CE());
    set_Q1(q1);
    set_Q3(q3);
    set_CE(ce);
    set_Polarity(transition.Polarity());
}

int MrmChannel::IntegerAt(const std::string& title) const
{
    const std::string& text = _parameters.At(title);
    if (const auto value = Platform::TryParseInteger(text))
        return *value;
    throw Platform::FormatError("\"" + text + "\" is not a whole number.");
}

} // namespace Kelvor::Shimadzu
