// Storing and loading many small objects through CArchive over a memory file.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/afx/Afx.h"

// A cell-sized record: two ints, a short text and an owned child every eighth object.
class BenchCell : public CObject {
  DECLARE_SERIAL(BenchCell)

 public:
  // The cell owns its child, so deleting a cell frees the child with it.
  ~BenchCell() override { delete m_pChild; }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_kind << m_number << m_name;
      // A null child is stored too, as seven cells in eight have none, so loading can read one
      // child per cell unconditionally.
      ar << m_pChild;
    } else {
      ar >> m_kind >> m_number >> m_name;
      // The old pointer is overwritten without a delete, so loading expects a freshly constructed
      // cell.
      m_pChild = ar.ReadOwned<BenchCell>();
    }
  }
  int m_kind = 0;
  int m_number = 0;
  CString m_name;
  BenchCell* m_pChild = nullptr;
};

IMPLEMENT_SERIAL(BenchCell, CObject, 1)

namespace {

// For n = 1000 the cells 0, 8, ... 992 get a child, so 125 children are stored besides the 1000
// cells.
std::vector<std::unique_ptr<BenchCell>> MakeCells(int n) {
  std::vector<std::unique_ptr<BenchCell>> cells;
  for (int i = 0; i < n; ++i) {
    auto cell = std::make_unique<BenchCell>();
    cell->m_kind = i & 7;
    cell->m_number = i;
    cell->m_name = (i & 1) ? "壁" : "floor";
    if (i % 8 == 0) cell->m_pChild = new BenchCell;
    cells.push_back(std::move(cell));
  }
  return cells;
}

void BM_ArchiveStore(benchmark::State& state) {
  auto cells = MakeCells(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CMemFile file(1 << 16);
    CArchive ar(&file, CArchive::store);
    for (auto& cell : cells) ar << cell.get();
    // Closing flushes what the archive still buffers, so the length read next covers every cell.
    ar.Close();
    benchmark::DoNotOptimize(file.GetLength());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ArchiveLoad(benchmark::State& state) {
  auto cells = MakeCells(static_cast<int>(state.range(0)));
  CMemFile file(1 << 16);
  {
    CArchive ar(&file, CArchive::store);
    for (auto& cell : cells) ar << cell.get();
    ar.Close();
  }
  for (auto _ : state) {
    // The previous pass left the position at the end of the data.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    // Each cell is freed as soon as it is read, so the measured time includes destruction.
    for (std::size_t i = 0; i < cells.size(); ++i) delete ar.ReadOwned<BenchCell>();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ArchiveStore)->Arg(1000)->Arg(100000);
BENCHMARK(BM_ArchiveLoad)->Arg(1000)->Arg(100000);

}  // namespace
