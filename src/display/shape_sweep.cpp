#include "display/shape_sweep.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>

#include "display/band_builder.h"
#include "display/index_sets.h"
#include "display/nearly_sorted.h"

namespace morvane {
namespace {

// A pixel's value is set by the last figure that decides it alone: the
// first figure (its own value), an OR containing it (in), a DIFF containing
// it (out), an AND not containing it (out). The XOR figures after that one
// which contain it then flip it. Along a row the sweep keeps the decisive
// figures in one set and the XOR figures in another, so each span end costs
// O(log n), and a band of rows where no figure changes is composed once.
// Measured at 32,767 mixed figures with random methods: see
// bench/composition_bench.cpp.

// An AND clears every row it does not cross, so a figure shows only on the
// rows that every AND after it crosses: with small ANDs scattered over the
// shape, only the last few figures are ever swept.
std::vector<RowRange> RowsThatCanShow(const std::vector<SweepFigure>& figures) {
  std::vector<RowRange> rows(figures.size());
  RowRange crossedByLaterAnds{INT32_MIN, INT32_MAX};
  for (size_t index = figures.size(); index-- > 0;) {
    const RowRange figure = figures[index].rows;
    const RowRange acting = figures[index].acting;
    rows[index] = {std::max({figure.top, acting.top, crossedByLaterAnds.top}),
                   std::min({figure.bottom, acting.bottom, crossedByLaterAnds.bottom})};
    // An AND acting on fewer rows still clears those it does not cross:
    // the figures before it stop there.
    if (figures[index].role != SweepRole::And) continue;
    crossedByLaterAnds.top = std::max(crossedByLaterAnds.top, figure.top);
    crossedByLaterAnds.bottom = std::min(crossedByLaterAnds.bottom, figure.bottom);
  }
  return rows;
}

struct ActiveFigure {
  uint32_t index = 0;
  // A number no other active figure holds, reused once the figure is given
  // back, so that what the composer keeps of active figures stays small.
  uint32_t place = 0;
  uint32_t layer = 0;
  std::unique_ptr<FigureRows> rows;
  int32_t bottom = 0;      // past the rows where it can show
  int32_t nextChange = 0;  // where its spans may change
  bool freshSpans = true;  // new, or its spans changed in number since the last row
  bool moved = false;       // its spans may have moved since the last row
};

// Consecutive figures of one role act as one: a run of ORs decides a pixel
// in when any of them holds it, a run of ANDs out when any misses it, and a
// run of XORs flips it when an odd number hold it. Figures that never show
// take no part, so the figures on either side of them may share a layer.
// The sweep keeps its sets over these layers, so a document of one method
// costs a counter per span end, and one whose later ANDs hide most of it
// costs nothing for what they hide.
class FigureLayers {
 public:
  // showing: the figures that can show, in list order.
  FigureLayers(const std::vector<SweepFigure>& figures, const std::vector<uint32_t>& showing)
      : layerOfFigure_(figures.size(), 0) {
    for (uint32_t index : showing) {
      const SweepRole role = figures[index].role;
      if (roles_.empty() || role != roles_.back() || role == SweepRole::Copy) {
        roles_.push_back(role);
      }
      layerOfFigure_[index] = static_cast<uint32_t>(roles_.size() - 1);
    }
  }

  size_t Count() const { return roles_.size(); }
  uint32_t LayerOf(size_t figure) const { return layerOfFigure_[figure]; }
  SweepRole RoleOf(size_t layer) const { return roles_[layer]; }

 private:
  std::vector<SweepRole> roles_;  // one a layer
  std::vector<uint32_t> layerOfFigure_;
};

// One row of the shape from the spans of the figures crossing it.
class RowComposer {
 public:
  RowComposer(const std::vector<SweepFigure>& figures, const std::vector<uint32_t>& showing)
      : layers_(figures, showing),
        deciders_(layers_.Count(), 0),
        deciding_(layers_.Count()),
        flipping_(layers_.Count()) {}

  void Compose(const std::vector<ActiveFigure>& active, std::vector<Span>& row);
  uint32_t LayerOf(size_t figure) const { return layers_.LayerOf(figure); }

 private:
  // Layers fit beside the role: at most one a figure, and 32,767 objects.
  static constexpr uint32_t kLayerMask = (1u << 29) - 1;
  // Sixteen bytes, so that mending the order moves little.
  struct SpanEnd {
    int32_t x = 0;
    uint32_t layer : 29 = 0;
    SweepRole role : 3 = SweepRole::Copy;  // the layer's, at hand
    uint32_t place = 0;  // the figure's
    uint32_t span : 31 = 0;
    uint32_t enters : 1 = 0;
  };

  // Leaving first, so a figure's touching spans never count twice.
  static uint64_t OrderOf(const SpanEnd& end) {
    return (uint64_t{static_cast<uint32_t>(end.x) ^ 0x80000000u} << 1) | end.enters;
  }
  static bool Before(const SpanEnd& a, const SpanEnd& b) { return OrderOf(a) < OrderOf(b); }

  void FindSlots(const std::vector<ActiveFigure>& active);
  void MoveKeptSpanEnds();
  void AddFreshSpanEnds(const std::vector<ActiveFigure>& active);
  void Cross(const SpanEnd& end);
  void StartDeciding(uint32_t layer);
  void StopDeciding(uint32_t layer);
  void FollowDecider();
  bool Inside() const;

  FigureLayers layers_;
  std::vector<uint32_t> deciders_;  // by layer: its members deciding the pixel
  LargestIndexSet deciding_;        // layers with deciders
  ParityIndexSet flipping_;         // XOR layers holding the pixel an odd number of times
  // The deciding layer, and whether the XOR layers after it flip the pixel:
  // kept as span ends are crossed, and asked of the sets only when the
  // decider changes.
  int64_t decider_ = -1;
  bool flippedAfterDecider_ = false;
  bool insideFirst_ = false;
  // Where a figure is in the active list, and how its spans changed.
  struct Place {
    const Span* spans = nullptr;
    uint32_t row = 0;  // the last row composed with it
    bool moved = false;
    bool fresh = false;
  };

  std::vector<Place> places_;  // by the active figure's place
  uint32_t rowsComposed_ = 0;
  std::vector<SpanEnd> spanEnds_;
  std::vector<SpanEnd> freshEnds_;
  std::vector<SpanEnd> mergedEnds_;
  std::vector<uint32_t> decidingOutside_;  // layers of the figures crossing the row that
                                           // decide a pixel outside them (ANDs, the first)
};

// The span ends stay sorted from row to row: those of figures that go on
// are moved, those of new figures are sorted apart and merged in, so a row
// where a few of many figures start costs no full sort.
void RowComposer::Compose(const std::vector<ActiveFigure>& active, std::vector<Span>& row) {
  row.clear();
  FindSlots(active);
  MoveKeptSpanEnds();
  AddFreshSpanEnds(active);
  for (uint32_t layer : decidingOutside_) StartDeciding(layer);
  // A span of the row runs from where the shape turns inside to where it
  // turns outside again.
  bool inside = false;
  int32_t spanLeft = 0;
  for (size_t next = 0; next < spanEnds_.size();) {
    const int32_t x = spanEnds_[next].x;
    for (; next < spanEnds_.size() && spanEnds_[next].x == x; ++next) Cross(spanEnds_[next]);
    if (Inside() == inside) continue;
    inside = !inside;
    if (inside) {
      spanLeft = x;
    } else {
      AppendSpan(row, spanLeft, x);
    }
  }
  for (uint32_t layer : decidingOutside_) StopDeciding(layer);
}

void RowComposer::FindSlots(const std::vector<ActiveFigure>& active) {
  ++rowsComposed_;
  decidingOutside_.clear();
  for (const ActiveFigure& figure : active) {
    if (figure.place >= places_.size()) places_.resize(figure.place + 1);
    places_[figure.place] = {figure.rows->Spans().data(), rowsComposed_, figure.moved,
                             figure.freshSpans};
    const SweepRole role = layers_.RoleOf(figure.layer);
    if (role == SweepRole::And || role == SweepRole::Copy) decidingOutside_.push_back(figure.layer);
  }
}

// Spans move little from one row to the next: the last order is kept.
void RowComposer::MoveKeptSpanEnds() {
  size_t kept = 0;
  for (const SpanEnd& end : spanEnds_) {
    const Place& place = places_[end.place];
    if (place.row != rowsComposed_ || place.fresh) continue;
    spanEnds_[kept] = end;
    if (place.moved) {
      const Span& span = place.spans[end.span];
      spanEnds_[kept].x = end.enters ? span.left : span.right;
    }
    ++kept;
  }
  spanEnds_.resize(kept);
  SortNearlySorted(spanEnds_, Before);
}

void RowComposer::AddFreshSpanEnds(const std::vector<ActiveFigure>& active) {
  freshEnds_.clear();
  for (const ActiveFigure& figure : active) {
    if (!figure.freshSpans) continue;
    const std::vector<Span>& spans = figure.rows->Spans();
    const SweepRole role = layers_.RoleOf(figure.layer);
    for (uint32_t span = 0; span < spans.size(); ++span) {
      SpanEnd end;
      end.layer = figure.layer & kLayerMask;
      end.role = role;
      end.place = figure.place;
      end.span = span;
      end.x = spans[span].left;
      end.enters = 1;
      freshEnds_.push_back(end);
      end.x = spans[span].right;
      end.enters = 0;
      freshEnds_.push_back(end);
    }
  }
  if (freshEnds_.empty()) return;
  std::sort(freshEnds_.begin(), freshEnds_.end(), Before);
  mergedEnds_.clear();
  std::merge(spanEnds_.begin(), spanEnds_.end(), freshEnds_.begin(), freshEnds_.end(),
             std::back_inserter(mergedEnds_), Before);
  spanEnds_.swap(mergedEnds_);
}

void RowComposer::Cross(const SpanEnd& end) {
  switch (end.role) {
    case SweepRole::Copy:
      insideFirst_ = end.enters;
      return;
    case SweepRole::And:
      if (end.enters) {
        StopDeciding(end.layer);
      } else {
        StartDeciding(end.layer);
      }
      return;
    case SweepRole::Or:
    case SweepRole::Diff:
      if (end.enters) {
        StartDeciding(end.layer);
      } else {
        StopDeciding(end.layer);
      }
      return;
    case SweepRole::Xor:
      flipping_.Toggle(end.layer);
      if (end.layer > decider_) flippedAfterDecider_ = !flippedAfterDecider_;
      return;
  }
}

void RowComposer::StartDeciding(uint32_t layer) {
  if (deciders_[layer]++ == 0) {
    deciding_.Insert(layer);
    FollowDecider();
  }
}

void RowComposer::StopDeciding(uint32_t layer) {
  if (--deciders_[layer] == 0) {
    deciding_.Erase(layer);
    FollowDecider();
  }
}

void RowComposer::FollowDecider() {
  if (deciding_.Largest() == decider_) return;
  decider_ = deciding_.Largest();
  flippedAfterDecider_ = flipping_.OddAbove(decider_);
}

bool RowComposer::Inside() const {
  bool inside = false;
  if (decider_ >= 0) {
    const SweepRole role = layers_.RoleOf(static_cast<size_t>(decider_));
    inside = role == SweepRole::Or || (role == SweepRole::Copy && insideFirst_);
  }
  return inside != flippedAfterDecider_;
}

}  // namespace

Region SweepCompose(const std::vector<SweepFigure>& figures, const MakeFigureRows& makeRows) {
  const std::vector<RowRange> showing = RowsThatCanShow(figures);
  std::vector<uint32_t> byTop;
  for (uint32_t index = 0; index < figures.size(); ++index) {
    if (showing[index].top < showing[index].bottom) byTop.push_back(index);
  }
  RowComposer composer(figures, byTop);
  std::stable_sort(byTop.begin(), byTop.end(), [&](uint32_t a, uint32_t b) {
    return showing[a].top < showing[b].top;
  });

  BandBuilder shape;
  std::vector<ActiveFigure> active;
  std::vector<uint32_t> freePlaces;
  uint32_t placesUsed = 0;
  std::vector<Span> row;
  size_t nextByTop = 0;
  int32_t y = 0;
  while (nextByTop < byTop.size() || !active.empty()) {
    if (active.empty()) y = showing[byTop[nextByTop]].top;
    for (; nextByTop < byTop.size() && showing[byTop[nextByTop]].top <= y; ++nextByTop) {
      const uint32_t index = byTop[nextByTop];
      std::unique_ptr<FigureRows> rows = makeRows(index);
      const int32_t nextChange = rows->MoveTo(y);
      uint32_t place = placesUsed;
      if (freePlaces.empty()) {
        ++placesUsed;
      } else {
        place = freePlaces.back();
        freePlaces.pop_back();
      }
      active.push_back({index, place, composer.LayerOf(index), std::move(rows),
                        showing[index].bottom, nextChange});
    }
    int32_t bandEnd = nextByTop < byTop.size() ? showing[byTop[nextByTop]].top : INT32_MAX;
    for (const ActiveFigure& figure : active) {
      bandEnd = std::min({bandEnd, figure.bottom, figure.nextChange});
    }
    composer.Compose(active, row);
    shape.AddRows(y, bandEnd, row);
    y = bandEnd;

    // Figures past their last row give back what they hold.
    std::erase_if(active, [&](const ActiveFigure& figure) {
      if (figure.bottom > y) return false;
      freePlaces.push_back(figure.place);
      return true;
    });
    for (ActiveFigure& figure : active) {
      figure.freshSpans = false;
      figure.moved = figure.nextChange <= y;
      if (!figure.moved) continue;
      const size_t spansBefore = figure.rows->Spans().size();
      figure.nextChange = figure.rows->MoveTo(y);
      figure.freshSpans = figure.rows->Spans().size() != spansBefore;
    }
  }
  return shape.Build();
}

}  // namespace morvane
