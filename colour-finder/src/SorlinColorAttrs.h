#pragma once
// Every place where a document keeps a swatch reference that the colour finder looks at: text
// colour attributes, graphic colour attributes of page items and object styles, effect colours,
// and the colours of cells and tables, grouped by the finder option that governs them.
#include <array>

#include "IDs.h"

namespace SorlinColorAttrs {

/// Text colour attributes, in search order: fill, stroke, the rule colours, underline and
/// strike-through colours with their gaps.
constexpr std::array<uint32, 10> kTextClasses = {0x1B01, 0x1B12, 0x1B4C, 0x1B77, 0x1B53,
                                                 0x1B7B, 0x1B8D, 0x1B8E, 0x1B96, 0x1B97};
constexpr uint32 kTextFill = 0x1B01;
constexpr uint32 kTextStroke = 0x1B12;
/// The bullet colour: a text colour class for the tests, never searched itself.
constexpr uint32 kBulletColor = 0x1A405;

/// Page-item and object-style colours, and the mark of a use inside a placed graphic.
constexpr uint32 kFill = 0x6E77;
constexpr uint32 kStroke = 0x6E76;
constexpr uint32 kGap = 0x6E89;
constexpr uint32 kPlacedGraphicMark = 0x6602;

/// Effect colour codes: four effect groups of seven.
constexpr std::array<int32, 28> kEffectCodes = {
    16,    10302, 10405, 10505, 10611, 10614, 10702, 20109, 20302, 20405, 20505, 20611, 20614, 20702,
    30109, 30302, 30405, 30505, 30611, 30614, 30702, 40109, 40302, 40405, 40505, 40611, 40614, 40702};

/// Cell colours, by option.
constexpr std::array<uint32, 2> kCellFill = {0xB63D, 0xB6DA};
constexpr std::array<uint32, 6> kCellStroke = {0xB649, 0xB64A, 0xB64B, 0xB64C, 0xB6E9, 0xB6EE};
constexpr std::array<uint32, 7> kCellGap = {0x10420, 0x10421, 0x10422, 0x10423, 0x10425, 0x10426, 0x10424};
/// Table colours, by option.
constexpr std::array<uint32, 4> kTableFill = {0xB67B, 0xB67C, 0xB67F, 0xB680};
constexpr std::array<uint32, 10> kTableStroke = {0xB654, 0xB657, 0xB65A, 0xB65D, 0xB635,
                                                 0xB684, 0xB685, 0xB638, 0xB68A, 0xB68B};
constexpr std::array<uint32, 10> kTableGap = {0x10429, 0x1042A, 0x1042B, 0x1042C, 0x10427,
                                              0x1042D, 0x1042E, 0x10428, 0x1042F, 0x10430};
/// The cell classes in the order the style scan and the cell-style change read them.
constexpr std::array<uint32, 15> kCellStyleOrder = {0xB63D,  0xB649,  0xB64A,  0xB64B,  0xB64C,
                                                    0xB6E9,  0xB6EE,  0x10420, 0x10421, 0x10422,
                                                    0x10423, 0x10425, 0x10426, 0x10424, 0xB6DA};

template <std::size_t N>
constexpr bool In(const std::array<uint32, N>& classes, uint32 cls) {
    for (const uint32 c : classes)
        if (c == cls) return true;
    return false;
}
constexpr bool IsTextClass(uint32 cls) { return In(kTextClasses, cls) || cls == kBulletColor; }
constexpr bool IsGraphicClass(uint32 cls) { return cls == kFill || cls == kStroke || cls == kGap; }
constexpr bool IsCellClass(uint32 cls) {
    return In(kCellFill, cls) || In(kCellStroke, cls) || In(kCellGap, cls);
}
constexpr bool IsTableClass(uint32 cls) {
    return In(kTableFill, cls) || In(kTableStroke, cls) || In(kTableGap, cls);
}

}  // namespace SorlinColorAttrs
