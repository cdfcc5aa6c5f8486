// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArenaOptions.h"

#include <charconv>
#include <string_view>

namespace tessarin {
namespace {

// True only when all of `text` is one number that fits Number. A leading '+', spaces, trailing
// characters ("12x") or an out-of-range value fail. A '-' also fails for the unsigned seed.
template <typename Number>
bool ReadNumber(std::string_view text, Number& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// Reads comma-separated level names into the seats in order, e.g. "good,good,expert,standard"
// gives seats 1 to 4. Any name LevelNamed rejects fails at once, and so does a count other than
// four.
std::variant<std::array<ComputerLevel, PlayerCount>, std::string> ReadSeats(std::string_view text)
{
    std::array<ComputerLevel, PlayerCount> seats{};
    std::size_t count = 0;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        const std::optional<ComputerLevel> level = LevelNamed(name);
        if (!level)
            return "unknown level \"" + std::string(name) + "\" (standard, good or expert)";
        // Checked before storing, so a fifth name is refused here rather than reaching at() past
        // the end.
        if (count == seats.size())
            return std::string("--seats needs four levels, one a seat");
        seats.at(count++) = *level;
        // find() gave npos for the last name, and substr(0, npos) has already taken the rest of
        // the text.
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    if (count != seats.size())
        return std::string("--seats needs four levels, one a seat");
    return seats;
}

}  // namespace

const char* ArenaOptions::Usage()
{
    return "usage: tessarin-arena [--seats LEVEL,LEVEL,LEVEL,LEVEL] [--games N] [--seed S] [--json]";
}

// Starts from four Standard seats and the header's defaults, then reads argv from index 1. The
// first error ends parsing and later arguments go unread. A repeated option simply overwrites the
// earlier value, and --json and --help take no value.
std::variant<ArenaOptions, std::string> ArenaOptions::Parse(int argc, const char* const argv[])
{
    ArenaOptions options;
    options.seats.fill(ComputerLevel::Standard);
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--json") {
            options.json = true;
            continue;
        }
        if (option == "--help") {
            options.help = true;
            continue;
        }
        if (option != "--seats" && option != "--games" && option != "--seed")
            return "unknown option \"" + std::string(option) + "\"";
        // The value is the next argument, so a value option cannot come last: "--games" alone
        // fails here.
        if (i + 1 == argc)
            return std::string(option) + " needs a value";
        const std::string_view value = argv[++i];
        if (option == "--seats") {
            auto seats = ReadSeats(value);
            if (const auto* error = std::get_if<std::string>(&seats))
                return *error;
            options.seats = std::get<0>(seats);
        } else if (option == "--games") {
            // "0" and "-5" parse as numbers but are refused by the positive test, and "1e3" fails
            // ReadNumber.
            if (!ReadNumber(value, options.games) || options.games <= 0)
                return "--games needs a positive whole number, not \"" + std::string(value) + "\"";
        } else if (!ReadNumber(value, options.seed)) {
            return "--seed needs a whole number from 0, not \"" + std::string(value) + "\"";
        }
    }
    return options;
}

}  // namespace tessarin
