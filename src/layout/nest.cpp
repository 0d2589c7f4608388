#include "layout/nest.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>

#include "geom/exact.hpp"
#include "layout/first_fit.hpp"
#include "layout/pack.hpp"

namespace layout::nest {

namespace {

using i128 = __int128;

thread_local Blocked may_nest_scratch;
using geom::exact::sat_add;

// a * b, held at the top of the 128-bit range (the operands here are never negative).
i128 mul_held(i128 a, i128 b) {
  i128 out = 0;
  return __builtin_mul_overflow(a, b, &out) ? std::numeric_limits<i128>::max() : out;
}

// Whether the cut fits beside the drop's cuts: within the usable width after the gap, with its
// rectangle, grown by the gaps, clear of what the drop holds. Gives the spot when it does.
std::optional<Spot> beside(const Bin& bin, const Cut& cut, Length usable, Gaps g) {
  const std::int64_t x = sat_add(bin.used.v, g.across.v);
  if (sat_add(x, cut.width.v) > usable.v) return std::nullopt;
  const Spot low{bin.used, Length{-g.along.v}};
  const Spot high{Length{sat_add(sat_add(x, cut.width.v), g.across.v)},
                  Length{sat_add(cut.length.v, g.along.v)}};
  if (!bin.clear(low, high)) return std::nullopt;
  return Spot{Length{x}, Length{0}};
}

// Twice the area the drop leaves free, whatever the shapes of its cuts.
i128 free_area(const Bin& bin, Length usable) {
  return mul_held(mul_held(bin.length.v, 2), usable.v) - bin.twice_area;
}

// Too little free area left in the drop for the cut, whatever its shape.
bool too_full(const Bin& bin, const Cut& cut, Length usable) {
  return free_area(bin, usable) < mul_held(mul_held(2, cut.length.v), cut.width.v);
}

// Within the range where widths, gaps and the usable width add up without saturating.
bool small(std::int64_t v) { return v >= 0 && v <= (std::int64_t{1} << 60); }

// Whether the drop may have a spot for the cut, judged by the rectangles it holds from its start
// (a stair cut, a cut laid without an outline, one nested at the start): each blocks every spot
// whose rectangle, grown by the gaps, meets its columns, up to its far end and the gap. When
// they leave no place across at which the cut fits before the drop ends, the spot finder would
// find none; a drop whose first cut fills the width across only in its outline is left to it.
bool may_nest(const Bin& bin, const Cut& cut, Length usable, Gaps g) {
  const i128 w = cut.width.v, len = cut.length.v, ga = g.across.v, gl = g.along.v;
  if (w < 1 || len < 1 || ga < 0 || gl < 0) return true;
  const i128 right = i128{usable.v} - w, top = i128{bin.length.v} - len;
  if (right < 0 || top < 0) return true;
  Blocked& blocked = may_nest_scratch;
  blocked.clear();
  block_columns(bin, w, top, g, blocked);
  return clear_across(blocked, right);
}

}  // namespace

void block_columns(const Bin& bin, i128 width, i128 top, Gaps g, Blocked& blocked) {
  const i128 ga = g.across.v, gl = g.along.v;
  for (const Taken& t : bin.taken) {
    const geom::Shape& shape = t.shape;
    const i128 x0 = t.least.x.v, x1 = t.greatest.x.v, y0 = t.least.y.v, y1 = t.greatest.y.v;
    if (y0 > 0 || y1 + gl <= top || x0 >= x1 || !shape.holes.empty() || shape.outer.size() != 4 ||
        shape.twice_area() != 2 * (x1 - x0) * (y1 - y0)) {
      continue;
    }
    // Across, the spots x with (x - ga, x + width + ga) meeting (x0, x1).
    blocked.emplace_back(x0 - width - ga, x1 + ga);
  }
}

bool clear_across(Blocked& blocked, i128 right) {
  std::sort(blocked.begin(), blocked.end());
  i128 x = 0;
  for (const auto& [lo, hi] : blocked) {
    if (lo >= x) break;
    if (hi > x) x = hi;
  }
  return x <= right;
}

Gaps gaps_of(const Settings& settings) {
  const job::settings::Values& v = settings.values;
  const bool across = settings.gap && v.gap_across;
  const bool along = settings.gap && v.gap_along && settings.repeat.v <= 0;
  return {across ? v.gap_size : Length{0}, along ? v.gap_size : Length{0}};
}

std::vector<Bin> bins(const std::vector<Cut>& cuts, const Settings& settings, bool by_area) {
  std::vector<const Cut*> list;
  list.reserve(cuts.size());
  for (const Cut& cut : cuts) list.push_back(&cut);
  return bins(std::span<const Cut* const>(list), settings, by_area);
}

namespace {

// Where a size's next nesting search may start: every drop below `from` was passed over by its
// last search and, as the changes up to `seen` tell, none of them has taken a cut since. A drop
// passed over stays so until a cut is put into it: its free area, its length and the sizes it
// refused change only then. The cuts of a large job share a few sizes, and each one's search
// used to look again at every drop that had refused its size, which made one packing grow with
// the square of its cuts.
struct Resume {
  Size size;
  std::size_t from = 0;
  std::size_t seen = 0;  // the changes taken into `from`
};

// Working lists of `fill`, kept per thread.
struct Filling {
  std::vector<CutSize> sizes;
  std::vector<unsigned char> holds_fleeting;  // per drop
  FirstFit<std::int64_t> across;
  FirstFit<i128> area;
  std::vector<Resume> resumes;       // one per size that has searched for a spot
  std::vector<std::size_t> changed;  // the drops cuts were put into, in order

  void clear() {
    holds_fleeting.clear();
    across.clear();
    area.clear();
    resumes.clear();
    changed.clear();
  }
};

// One change a packing step made to the filling, and what it replaced: taken back in the
// reverse order, they leave the filling as it was before the step.
struct Undo {
  enum class Kind : unsigned char { refuse, put, open, resume, resume_new };
  Kind kind = Kind::refuse;
  std::size_t at = 0;  // the drop (refuse, put) or the resume (resume)
  Bin::Was was{};      // put
  std::int64_t across = 0;
  i128 area = 0;
  std::size_t refused_at = 0;  // put: where the drop's refused sizes before it are kept
  std::size_t refused_count = 0;
  std::size_t from = 0;  // resume
  std::size_t seen = 0;
};

// What a filling that can be taken back keeps besides the filling itself.
struct Log {
  std::vector<Undo> undos;
  std::vector<Size> refused;  // the refused sizes the puts emptied
};

thread_local Filling filling;

// The drops of `bins`, filled one cut at a time into `out`, whose drops below `count` are
// the filling's; drops it holds past them are used again as new ones. With a log, every change
// is written into it first.
struct Filler {
  Length usable;
  Gaps g;
  Length repeat;
  // Room across is exact only while no sum can saturate; past that every drop is looked at.
  bool tame;
  std::span<const unsigned char> passing;
  Filling& f;
  std::vector<Bin>& out;
  std::size_t& count;
  Log* log = nullptr;

  bool fleeting(std::size_t i) const { return i < passing.size() && passing[i] != 0; }

  // The drops' room across for a cut laid beside, and their free area for one nested, so that a
  // cut passes over full drops without looking at them.
  void refigure(std::size_t at, const Bin& bin) {
    if (tame) f.across.set(at, bin.apart ? f.across.closed : usable.v - bin.used.v - g.across.v);
    f.area.set(at, bin.apart ? f.area.closed : free_area(bin, usable));
  }

  // The size's resume point, brought up to date with the drops changed since its last search.
  Resume& resume_of(Size size) {
    auto it = std::ranges::find_if(f.resumes, [&](const Resume& r) { return r.size == size; });
    if (it == f.resumes.end()) {
      if (log) log->undos.push_back({.kind = Undo::Kind::resume_new});
      f.resumes.push_back({size, 0, f.changed.size()});
      return f.resumes.back();
    }
    if (log) {
      log->undos.push_back({.kind = Undo::Kind::resume,
                            .at = static_cast<std::size_t>(it - f.resumes.begin()),
                            .from = it->from,
                            .seen = it->seen});
    }
    for (; it->seen < f.changed.size(); ++it->seen) {
      it->from = std::min(it->from, f.changed[it->seen]);
    }
    return *it;
  }

  void refuse(std::size_t at, Size size) {
    if (log) log->undos.push_back({.kind = Undo::Kind::refuse, .at = at});
    out[at].refused.push_back(size);
  }

  void put(std::size_t at, std::size_t i, const Cut& cut, Spot spot, bool nested_here) {
    Bin& bin = out[at];
    if (log) {
      Undo& u = log->undos.emplace_back();
      u.kind = Undo::Kind::put;
      u.at = at;
      u.was = bin.was();
      if (tame) u.across = f.across.figure(at);
      u.area = f.area.figure(at);
      u.refused_at = log->refused.size();
      u.refused_count = bin.refused.size();
      log->refused.insert(log->refused.end(), bin.refused.begin(), bin.refused.end());
    }
    bin.put(i, cut, spot, nested_here);
    if (fleeting(i)) f.holds_fleeting[at] = 1;
    refigure(at, bin);
    f.changed.push_back(at);
  }

  void open(std::size_t i, const Cut& cut) {
    if (log) log->undos.push_back({.kind = Undo::Kind::open});
    if (count == out.size()) {
      out.emplace_back();
    } else {
      out[count].reset();
    }
    Bin& bin = out[count++];
    bin.length = cut.length;
    bin.apart = cut.apart;
    bin.put(i, cut, Spot{}, false);
    f.holds_fleeting.push_back(fleeting(i) ? 1 : 0);
    if (tame) f.across.push(0);
    f.area.push(0);
    refigure(count - 1, bin);
  }

  // Cut `i`: beside the cuts of the first drop with room across, else nested into the first
  // drop with a spot for it, else into a drop of its own.
  void place(std::size_t i, const Cut& cut) {
    if (!cut.apart) {
      std::size_t at = tame ? f.across.find(0, cut.width.v) : 0;
      while (at < count) {
        Bin& bin = out[at];
        if (!bin.apart) {
          if (const auto spot = beside(bin, cut, usable, g)) {
            put(at, i, cut, *spot, false);
            return;
          }
        }
        at = tame ? f.across.find(at + 1, cut.width.v) : at + 1;
      }
    }
    if (count > 0 && cut.width <= usable) {
      const Size size{cut.width, cut.length};
      const i128 need = mul_held(mul_held(2, cut.length.v), cut.width.v);
      // The drops below the resume point would be passed over again, exactly as before.
      Resume& resume = resume_of(size);
      std::size_t stop = count;  // the drop the cut nests into, else past the last
      bool placed = false;
      for (std::size_t at = f.area.find(resume.from, need); at != f.area.none;
           at = f.area.find(at + 1, need)) {
        Bin& bin = out[at];
        if (bin.apart || bin.length < cut.length || too_full(bin, cut, usable)) continue;
        if (std::find(bin.refused.begin(), bin.refused.end(), size) != bin.refused.end()) continue;
        if (!may_nest(bin, cut, usable, g)) {
          refuse(at, size);
          continue;
        }
        const bool once =
            fleeting(i) || (at < f.holds_fleeting.size() && f.holds_fleeting[at] != 0);
        if (const auto spot = once ? inner::spot_of(bin, cut, usable, g, repeat)
                                   : spot_known(bin, cut, usable, g, repeat)) {
          put(at, i, cut, *spot, true);
          stop = at;
          placed = true;
          break;
        }
        refuse(at, size);
      }
      resume.from = stop;
      resume.seen = f.changed.size();
      if (placed) return;
    }
    open(i, cut);
  }

  // Takes the log's changes back until it holds `mark` of them.
  void take_back(std::size_t mark) {
    while (log->undos.size() > mark) {
      const Undo& u = log->undos.back();
      switch (u.kind) {
      case Undo::Kind::refuse: out[u.at].refused.pop_back(); break;
      case Undo::Kind::put:
        out[u.at].take_back(
            u.was, std::span<const Size>(log->refused).subspan(u.refused_at, u.refused_count));
        log->refused.resize(u.refused_at);
        if (tame) f.across.set(u.at, u.across);
        f.area.set(u.at, u.area);
        f.changed.pop_back();
        break;
      case Undo::Kind::open:
        --count;
        f.holds_fleeting.pop_back();
        if (tame) f.across.pop();
        f.area.pop();
        break;
      case Undo::Kind::resume:
        f.resumes[u.at].from = u.from;
        f.resumes[u.at].seen = u.seen;
        break;
      case Undo::Kind::resume_new: f.resumes.pop_back(); break;
      }
      log->undos.pop_back();
    }
  }
};

bool tame_for(std::span<const Cut* const> cuts, Length usable, Gaps g) {
  return small(usable.v) && small(g.across.v) &&
         std::all_of(cuts.begin(), cuts.end(), [](const Cut* c) { return small(c->width.v); });
}

// The drops of `bins`, filled into `out` from its start; drops it holds already are used again
// as new ones. Gives how many there are.
std::size_t fill(std::span<const Cut* const> cuts, const Settings& settings, bool by_area,
                 std::span<const unsigned char> passing, std::vector<Bin>& out) {
  Filling& f = filling;
  std::vector<CutSize>& sizes = f.sizes;
  sizes.clear();
  for (const Cut* cut : cuts) sizes.push_back({cut->length, cut->width});
  const Length usable = settings.usable();
  const Gaps g = gaps_of(settings);
  f.clear();
  std::size_t count = 0;
  Filler filler{usable, g, settings.repeat, tame_for(cuts, usable, g), passing, f, out, count};
  for (const std::size_t i : pack_order(sizes, by_area)) filler.place(i, *cuts[i]);
  return count;
}

// A filling kept for the next question, with the log that takes it back to any of its steps.
struct Kept {
  std::uint64_t table = 0;  // none: the cuts are known by what they are
  Length usable{};
  Gaps g{};
  Length repeat{};
  bool by_area = false;
  bool tame = false;
  std::vector<const Cut*> from;    // the cuts placed, in placing order, where the caller had them
  std::vector<Cut> placed;         // without a table, copies of them
  std::vector<std::size_t> marks;  // the log's size before each of them
  Log log;
  Filling f;
  std::vector<Bin> out;
  std::size_t count = 0;
  std::uint64_t last_used = 0;
};

// A few per thread: a packing is weighed in two to four tries, and the questions asked one after
// another each differ from the last in a room or two.
constexpr std::size_t kept_most = 6;
thread_local std::array<Kept, kept_most> kept_fillings;
thread_local std::uint64_t kept_clock = 0;

}  // namespace

std::vector<Bin> bins(std::span<const Cut* const> cuts, const Settings& settings, bool by_area,
                      std::span<const unsigned char> passing) {
  std::vector<Bin> out;
  out.reserve(cuts.size());
  fill(cuts, settings, by_area, passing, out);
  return out;
}

std::span<const Bin> bins_again(std::span<const Cut* const> cuts, const Settings& settings,
                                bool by_area, std::span<const unsigned char> passing) {
  thread_local std::vector<Bin> pool;
  const std::size_t count = fill(cuts, settings, by_area, passing, pool);
  return {pool.data(), count};
}

std::span<const Bin> bins_kept(std::span<const Cut* const> cuts, const Settings& settings,
                               bool by_area, std::uint64_t table) {
  const Length usable = settings.usable();
  const Gaps g = gaps_of(settings);
  const bool tame = tame_for(cuts, usable, g);
  thread_local std::vector<CutSize> sizes;
  sizes.clear();
  for (const Cut* cut : cuts) sizes.push_back({cut->length, cut->width});
  thread_local std::vector<std::size_t> order;
  pack_order_kept(sizes, by_area, order);

  // The kept filling that places the most of the first cuts as these are placed: the state it
  // was in before its first other cut is the one these cuts reach there, since each step reads
  // nothing but the state before it and its own cut. Under a table a cut at another address is
  // taken for another cut, which at worst places again a cut that could have been kept.
  Kept* chosen = nullptr;
  std::size_t same = 0;
  for (Kept& k : kept_fillings) {
    if (k.table != table || k.usable != usable || k.g != g || k.repeat != settings.repeat ||
        k.by_area != by_area || k.tame != tame) {
      continue;
    }
    const std::size_t n = std::min(k.from.size(), order.size());
    std::size_t p = 0;
    if (table != 0) {
      while (p < n && k.from[p] == cuts[order[p]]) ++p;
    } else {
      while (p < n && k.placed[p] == *cuts[order[p]]) ++p;
    }
    if (chosen == nullptr || p > same) {
      chosen = &k;
      same = p;
    }
  }
  if (chosen == nullptr || same == 0) {
    chosen = &*std::ranges::min_element(kept_fillings, {}, &Kept::last_used);
    same = 0;
    Kept& k = *chosen;
    k.table = table;
    k.usable = usable;
    k.g = g;
    k.repeat = settings.repeat;
    k.by_area = by_area;
    k.tame = tame;
    k.marks.clear();
    k.log.undos.clear();
    k.log.refused.clear();
    k.f.clear();
    k.count = 0;
  }
  Kept& k = *chosen;
  k.last_used = ++kept_clock;
  Filler filler{usable, g, settings.repeat, tame, {}, k.f, k.out, k.count, &k.log};
  if (same < k.marks.size()) filler.take_back(k.marks[same]);
  k.marks.resize(same);
  k.from.resize(order.size());
  // Without a table the cuts are kept too, to compare the next question's with: each is copied
  // over the one it replaces, whose storage it reuses.
  if (table == 0) k.placed.resize(order.size());
  for (std::size_t p = same; p < order.size(); ++p) {
    const Cut* cut = cuts[order[p]];
    k.marks.push_back(k.log.undos.size());
    k.from[p] = cut;
    if (table == 0) k.placed[p] = *cut;
    filler.place(order[p], *cut);
  }
  return {k.out.data(), k.count};
}

std::vector<Packed> pack_nest(const std::vector<Cut>& cuts, const Settings& settings, bool by_area,
                              Length gap_along) {
  std::vector<Packed> out;
  for (Bin& bin : bins(cuts, settings, by_area)) {
    out.push_back({std::move(bin.cuts), std::move(bin.spots), std::move(bin.nested),
                   Length{sat_add(bin.length.v, gap_along.v)}});
  }
  return out;
}

std::vector<Length> free_lengths(const std::vector<Cut>& cuts, const Settings& settings,
                                 Length width, Length step) {
  std::vector<const Cut*> list;
  list.reserve(cuts.size());
  for (const Cut& cut : cuts) list.push_back(&cut);
  return free_lengths(std::span<const Cut* const>(list), settings, width, step);
}

std::vector<Length> free_lengths(std::span<const Cut* const> cuts, const Settings& settings,
                                 Length width, Length step) {
  const Length usable = settings.usable();
  const Gaps g = gaps_of(settings);
  const std::int64_t unit = std::max<std::int64_t>(step.v, 1);
  std::vector<Length> out;
  if (usable < width) return out;
  // Every fill of a layout asks about the drops of nearly the same cuts.
  const std::span<const Bin> drops = bins_kept(cuts, settings, false, 0);
  for (std::size_t b = 0; b < drops.size(); ++b) {
    const Bin& bin = drops[b];
    if (bin.apart) continue;
    // A drop like the one before holds what that one holds: the answer is one already given.
    if (b > 0 && bin.length == drops[b - 1].length && bin.used == drops[b - 1].used &&
        !drops[b - 1].apart && bin.taken == drops[b - 1].taken) {
      continue;
    }
    std::int64_t lo = 0, hi = bin.length.v / unit;
    if (hi <= 0) continue;
    while (lo < hi) {
      const std::int64_t mid = lo + (hi - lo + 1) / 2;
      const Cut probe{std::nullopt, Length{mid * unit}, width, false};
      const bool fits = beside(bin, probe, usable, g).has_value() ||
                        spot_known(bin, probe, usable, g, settings.repeat).has_value();
      if (fits) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    if (lo > 0) out.push_back(Length{lo * unit});
  }
  std::sort(out.begin(), out.end(), std::greater<>());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace layout::nest
