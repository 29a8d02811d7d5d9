#include "display/region_outline.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace morvane {
namespace {

struct Span {
  int32_t left = 0;
  int32_t right = 0;
};

// Rows top..bottom-1 with the same spans, as the region's rectangles give them.
struct Band {
  int32_t top = 0;
  int32_t bottom = 0;
  std::vector<Span> spans;
};

std::vector<Band> BandsOf(const Region& region) {
  std::vector<Band> bands;
  for (const RegionRect& rectangle : region.Rectangles()) {
    if (bands.empty() || bands.back().top != rectangle.top) {
      bands.push_back({rectangle.top, rectangle.bottom, {}});
    }
    bands.back().spans.push_back({rectangle.left, rectangle.right});
  }
  return bands;
}

// The parts of a that b does not cover; both sorted and disjoint.
std::vector<Span> Difference(const std::vector<Span>& a, const std::vector<Span>& b) {
  std::vector<Span> result;
  size_t first = 0;
  for (const Span& span : a) {
    int32_t from = span.left;
    while (first < b.size() && b[first].right <= from) ++first;
    for (size_t index = first; index < b.size() && b[index].left < span.right; ++index) {
      if (b[index].left > from) result.push_back({from, b[index].left});
      from = std::max(from, b[index].right);
    }
    if (from < span.right) result.push_back({from, span.right});
  }
  return result;
}

struct Edge {
  RegionPoint from;
  RegionPoint to;
  bool used = false;
};

bool operator<(const RegionPoint& a, const RegionPoint& b) {
  return std::tie(a.y, a.x) < std::tie(b.y, b.x);
}

// Every pixel edge between the region and the outside, directed so that
// the region lies on its right on screen (y grows downwards).
std::vector<Edge> BoundaryEdges(const std::vector<Band>& bands) {
  std::vector<Edge> edges;
  const std::vector<Span> none;
  // Where the spans above a row line differ from those below: a top side
  // where only the lower band has pixels, a bottom side where only the upper.
  const auto addHorizontal = [&](int32_t y, const std::vector<Span>& above,
                                 const std::vector<Span>& below) {
    for (const Span& span : Difference(below, above)) edges.push_back({{span.left, y}, {span.right, y}});
    for (const Span& span : Difference(above, below)) edges.push_back({{span.right, y}, {span.left, y}});
  };
  for (size_t index = 0; index < bands.size(); ++index) {
    const Band& band = bands[index];
    const Band* previous = index > 0 ? &bands[index - 1] : nullptr;
    if (previous == nullptr || previous->bottom != band.top) {
      if (previous != nullptr) addHorizontal(previous->bottom, previous->spans, none);
      addHorizontal(band.top, none, band.spans);
    } else {
      addHorizontal(band.top, previous->spans, band.spans);
    }
    for (const Span& span : band.spans) {
      edges.push_back({{span.left, band.bottom}, {span.left, band.top}});
      edges.push_back({{span.right, band.top}, {span.right, band.bottom}});
    }
  }
  if (!bands.empty()) addHorizontal(bands.back().bottom, bands.back().spans, none);
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.from < b.from; });
  return edges;
}

RegionPoint Direction(const Edge& edge) {
  return {(edge.to.x > edge.from.x) - (edge.to.x < edge.from.x),
          (edge.to.y > edge.from.y) - (edge.to.y < edge.from.y)};
}

// How sharply an edge turns right after one in the given direction: where
// two loops touch at a corner, turning right keeps each loop to itself.
int TurnRank(RegionPoint incoming, RegionPoint outgoing) {
  if (outgoing == RegionPoint{-incoming.y, incoming.x}) return 0;  // right
  if (outgoing == incoming) return 1;                              // straight on
  return 2;                                                        // left
}

// The loop that starts with edges[start], following the edges end to start.
OutlineLoop WalkLoop(std::vector<Edge>& edges, size_t start) {
  OutlineLoop corners;
  size_t current = start;
  edges[start].used = true;
  while (true) {
    corners.push_back(edges[current].from);
    const RegionPoint at = edges[current].to;
    const RegionPoint heading = Direction(edges[current]);
    auto candidate = std::lower_bound(edges.begin(), edges.end(), at,
                                      [](const Edge& edge, const RegionPoint& point) { return edge.from < point; });
    size_t best = edges.size();
    int bestRank = 3;
    for (; candidate != edges.end() && candidate->from == at; ++candidate) {
      const size_t index = static_cast<size_t>(candidate - edges.begin());
      if (candidate->used && index != start) continue;
      const int rank = TurnRank(heading, Direction(*candidate));
      if (rank < bestRank) {
        best = index;
        bestRank = rank;
      }
    }
    if (best == start || best == edges.size()) return corners;
    edges[best].used = true;
    current = best;
  }
}

// Drops the corners where the outline goes straight on.
OutlineLoop WithoutStraightCorners(const OutlineLoop& corners) {
  OutlineLoop kept;
  const size_t count = corners.size();
  for (size_t index = 0; index < count; ++index) {
    const RegionPoint& before = corners[(index + count - 1) % count];
    const RegionPoint& here = corners[index];
    const RegionPoint& after = corners[(index + 1) % count];
    const bool straight = (before.x == here.x && here.x == after.x) || (before.y == here.y && here.y == after.y);
    if (!straight) kept.push_back(here);
  }
  return kept;
}

}  // namespace

std::vector<OutlineLoop> RegionOutline(const Region& region) {
  std::vector<Edge> edges = BoundaryEdges(BandsOf(region));
  std::vector<OutlineLoop> loops;
  for (size_t start = 0; start < edges.size(); ++start) {
    if (!edges[start].used) loops.push_back(WithoutStraightCorners(WalkLoop(edges, start)));
  }
  return loops;
}

std::string OutlinePathData(const Region& region) {
  std::string path;
  for (const OutlineLoop& loop : RegionOutline(region)) {
    // Sides alternate between horizontal and vertical, so after the move
    // each corner needs only the coordinate that changes.
    path += 'M' + std::to_string(loop[0].x) + ' ' + std::to_string(loop[0].y);
    for (size_t index = 1; index < loop.size(); ++index) {
      path += loop[index].y == loop[index - 1].y ? 'H' + std::to_string(loop[index].x)
                                                   : 'V' + std::to_string(loop[index].y);
    }
    path += 'Z';
  }
  return path;
}

std::string OutlineSvg(const Region& region, Colour colour) {
  const RegionRect box = region.BoundingBox();
  char header[256];
  std::snprintf(header, sizeof header,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                "viewBox=\"%d %d %d %d\">\n",
                box.right - box.left, box.bottom - box.top, box.left, box.top,
                box.right - box.left, box.bottom - box.top);
  char fill[8];
  std::snprintf(fill, sizeof fill, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF,
                (colour >> 16) & 0xFF);
  std::string svg = header;
  svg += "<path fill=\"";
  svg += fill;
  svg += "\" fill-rule=\"evenodd\" d=\"";
  svg += OutlinePathData(region);
  svg += "\"/>\n</svg>\n";
  return svg;
}

}  // namespace morvane
