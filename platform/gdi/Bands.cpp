// The band workers: a few threads made on first use, woken for each pass and kept until exit.
#include "platform/gdi/Bands.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

class BandWorkers {
 public:
  BandWorkers() {
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)) - 1;
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { Serve(); });
  }
  ~BandWorkers() {
    {
      std::lock_guard lock(m_mutex);
      m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
  }
  int Count() const { return static_cast<int>(m_threads.size()) + 1; }

  // band(i) for every i in [0, bands), here and on the workers.
  void Run(int bands, const std::function<void(int)>& band) {
    std::lock_guard one(m_running);  // one pass at a time
    {
      std::lock_guard lock(m_mutex);
      m_job = &band;
      m_next = 0;
      m_bands = bands;
      m_left = bands;
    }
    m_wake.notify_all();
    std::unique_lock lock(m_mutex);
    while (m_next < m_bands) RunOne(lock);
    m_finished.wait(lock, [this] { return m_left == 0; });
    m_job = nullptr;
  }

 private:
  // Runs the next band without the lock held; the lock is held again on return.
  void RunOne(std::unique_lock<std::mutex>& lock) {
    const int index = m_next++;
    const std::function<void(int)>* job = m_job;
    lock.unlock();
    (*job)(index);
    lock.lock();
    if (--m_left == 0) m_finished.notify_all();
  }

  void Serve() {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_wake.wait(lock, [this] { return m_stop || (m_job && m_next < m_bands); });
      if (m_stop) return;
      RunOne(lock);
    }
  }

  std::mutex m_running, m_mutex;
  std::condition_variable m_wake, m_finished;
  const std::function<void(int)>* m_job = nullptr;
  int m_next = 0, m_bands = 0, m_left = 0;
  bool m_stop = false;
  std::vector<std::thread> m_threads;
};

// Below this many rows a band is not worth a thread.
constexpr int kMinBandRows = 32;

}  // namespace

void ForEachBand(int rows, qint64 pixels, const std::function<void(int, int)>& work) {
  if (rows <= 0) return;
  if (pixels < kBandedPixels || rows < 2 * kMinBandRows) {
    work(0, rows);
    return;
  }
  static BandWorkers workers;
  const int bands = std::min(workers.Count(), rows / kMinBandRows);
  if (bands <= 1) {
    work(0, rows);
    return;
  }
  workers.Run(bands, [&](int b) {
    work(static_cast<int>(qint64{rows} * b / bands), static_cast<int>(qint64{rows} * (b + 1) / bands));
  });
}
