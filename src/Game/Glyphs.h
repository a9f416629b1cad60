#pragma once

#include <QStringView>

#include <array>

/// The glyphs a cell shows as its Icon: the engine derives them, the board view draws them and the
/// colour converters tell them apart. Each is empty or one character.
namespace Brisko::Glyphs {

inline constexpr QStringView Covered = u"";
inline constexpr QStringView Flag = u"\U0001F6A9";
inline constexpr QStringView QuestionMark = u"\uFF1F";
/// An uncovered mine.
inline constexpr QStringView Exploded = u"\U0001F4A5";
/// A mine without a flag, shown once the game is lost.
inline constexpr QStringView Mine = u"\U0001F4A3";
/// A flag on a safe cell, shown once the game is lost.
inline constexpr QStringView WrongFlag = u"\u2716";
/// An uncovered safe cell's count of neighbouring mines, drawn full-width; 0 is the ideographic
/// space, so that an uncovered empty cell differs from a covered one.
inline constexpr std::array<QStringView, 9> Counts{
    u"\u3000", u"\uFF11", u"\uFF12", u"\uFF13", u"\uFF14", u"\uFF15", u"\uFF16", u"\uFF17", u"\uFF18",
};

}
