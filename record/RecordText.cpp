// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordText.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace tessarin::RecordText {
namespace {

// The first word of the first line that is not a comment, followed by the version number.
constexpr std::string_view Magic = "tessarin-record";
// Written as the file's first line; Parse skips it as a comment.
constexpr std::string_view Header = "# Tessarin's record of play; the manual page tells its format.";

using Field = std::uint64_t Tally::*;
// Pairs a field's name in the file with the Tally member it fills. The order of Fields is the
// order lines are written in and must be read in.
struct Named {
    std::string_view name;
    Field field;
};
constexpr std::array<Named, 9> Fields{{
    {"matches", &Tally::Matches},
    {"matches-won", &Tally::MatchesWon},
    {"games", &Tally::Games},
    {"won", &Tally::Won},
    {"lost", &Tally::Lost},
    {"blocked", &Tally::Blocked},
    {"points", &Tally::Points},
    {"best-run", &Tally::BestRun},
    {"current-run", &Tally::CurrentRun},
}};

// Far beyond any lifetime of play, and small enough that no sum of them overflows.
constexpr std::uint64_t Largest = 999'999'999'999;

// Splits on single spaces and keeps empty words, so "a  b" gives "a", "" and "b"; an empty line
// gives no words.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        words.push_back(line.substr(0, space));
        if (space == std::string_view::npos)
            break;
        line.remove_prefix(space + 1);
    }
    return words;
}

// Accepts only a word made wholly of decimal digits, no greater than Largest. A sign fails, "12x"
// stops before x and fails, and 1000000000000 is over Largest.
std::optional<std::uint64_t> Number(std::string_view word)
{
    std::uint64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end || value > Largest)
        return std::nullopt;
    return value;
}

// A level name has 1 to 32 characters: a lower-case letter, then lower-case letters, digits or
// hyphens.
bool LevelName(std::string_view name)
{
    if (name.empty() || name.size() > 32 || name.front() < 'a' || name.front() > 'z')
        return false;
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    }
    return true;
}

// The fields in their order, from `first` on.
std::optional<Tally> TallyOf(const std::vector<std::string_view>& words, std::size_t first)
{
    if (words.size() != first + 2 * Fields.size())
        return std::nullopt;
    Tally tally;
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        const std::optional<std::uint64_t> value = Number(words.at(first + 2 * i + 1));
        // Names must come in exactly the order of Fields, so a missing, extra or reordered field
        // fails the line.
        if (words.at(first + 2 * i) != Fields.at(i).name || !value)
            return std::nullopt;
        tally.*Fields.at(i).field = *value;
    }
    return tally;
}

// Writes " name value" for each field and ends the line; the caller writes the leading "total" or
// "level name".
void Append(std::string& text, const Tally& tally)
{
    for (const Named& named : Fields) {
        text += ' ';
        text += named.name;
        text += ' ';
        text += std::to_string(tally.*named.field);
    }
    text += '\n';
}

// The version of the first line that is no comment; nothing when it names no version.
std::optional<std::uint64_t> VersionOf(std::string_view text)
{
    // Skips leading comment lines that end in a newline; a final comment with no newline stays and
    // then fails the magic check.
    while (text.starts_with('#') && text.find('\n') != std::string_view::npos)
        text.remove_prefix(text.find('\n') + 1);
    const std::vector<std::string_view> words = Words(text.substr(0, text.find('\n')));
    if (words.size() != 2 || words.at(0) != Magic)
        return std::nullopt;
    const std::optional<std::uint64_t> version = Number(words.at(1));
    // Version 0 never counts as a version.
    if (!version || *version == 0)
        return std::nullopt;
    return version;
}

}  // namespace

std::string Serialise(const Statistics& statistics)
{
    std::string text;
    text += Header;
    text += '\n';
    text += Magic;
    text += ' ' + std::to_string(Version) + '\n';
    text += "total";
    Append(text, statistics.Total);
    for (const auto& [level, tally] : statistics.Levels) {
        text += "level " + level;
        Append(text, tally);
    }
    text += "end\n";
    return text;
}

Parsed Parse(std::string_view text)
{
    Parsed damaged;
    // The version is checked before the end line, so a newer file is reported as Newer even if the
    // rest would look damaged.
    const std::optional<std::uint64_t> version = VersionOf(text);
    // A newer program's record may say anything after its version.
    if (version && *version > Version)
        return {Parsed::Status::Newer, {}};
    // A file cut anywhere lacks its last line.
    if (!version || !text.ends_with("\nend\n"))
        return damaged;
    // Only "end\n" is cut, so every line left still ends in a newline and find never gives npos in
    // the loop below.
    text.remove_suffix(std::string_view("end\n").size());

    bool versionSeen = false;
    bool totalSeen = false;
    Statistics statistics;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        if (line.starts_with('#'))
            continue;
        const std::vector<std::string_view> words = Words(line);
        // The first line that is not a comment is the version line, already checked by VersionOf.
        if (!versionSeen) {
            versionSeen = true;
        } else if (!words.empty() && words.front() == "total" && !totalSeen) {
            const std::optional<Tally> tally = TallyOf(words, 1);
            if (!tally)
                return damaged;
            statistics.Total = *tally;
            totalSeen = true;
        } else if (words.size() > 1 && words.front() == "level" && LevelName(words.at(1)) &&
                   !statistics.Levels.contains(std::string(words.at(1)))) {
            const std::optional<Tally> tally = TallyOf(words, 2);
            if (!tally)
                return damaged;
            statistics.Levels.emplace(words.at(1), *tally);
        } else {
            // Anything else fails the file, including a blank line, a second total, a repeated
            // level or a bad level name.
            return damaged;
        }
    }
    // A record with no total, or whose counts could not come from games, is damaged.
    if (!totalSeen || !statistics.Consistent())
        return damaged;
    return {Parsed::Status::Read, std::move(statistics)};
}

}  // namespace tessarin::RecordText
