// TRV_Heading: the direction codes of walkers and cell sides, and their turns and steps.
#pragma once

// One of 0 (none), 1 north (y - 1), 2 east (x + 1), 4 south (y + 1), 8 west (x - 1).
// Powers of two so that callers may combine them in masks; any other value counts as none.
using TRV_Heading = int;

enum : TRV_Heading {
  HeadingNone = 0,
  HeadingNorth = 1,
  HeadingEast = 2,
  HeadingSouth = 4,
  HeadingWest = 8,
};

constexpr bool IsHeading(TRV_Heading h) {
  return h == HeadingNorth || h == HeadingEast || h == HeadingSouth || h == HeadingWest;
}

constexpr TRV_Heading HeadingRight(TRV_Heading h) {
  switch (h) {
    case HeadingNorth: return HeadingEast;
    case HeadingEast: return HeadingSouth;
    case HeadingSouth: return HeadingWest;
    case HeadingWest: return HeadingNorth;
    default: return HeadingNone;
  }
}

constexpr TRV_Heading HeadingLeft(TRV_Heading h) {
  switch (h) {
    case HeadingNorth: return HeadingWest;
    case HeadingWest: return HeadingSouth;
    case HeadingSouth: return HeadingEast;
    case HeadingEast: return HeadingNorth;
    default: return HeadingNone;
  }
}

constexpr TRV_Heading HeadingBack(TRV_Heading h) {
  switch (h) {
    case HeadingNorth: return HeadingSouth;
    case HeadingSouth: return HeadingNorth;
    case HeadingEast: return HeadingWest;
    case HeadingWest: return HeadingEast;
    default: return HeadingNone;
  }
}

// Column and row change of one step; 0 for a heading that is none of the four.
constexpr int HeadingDX(TRV_Heading h) { return h == HeadingEast ? 1 : h == HeadingWest ? -1 : 0; }
constexpr int HeadingDY(TRV_Heading h) { return h == HeadingSouth ? 1 : h == HeadingNorth ? -1 : 0; }
