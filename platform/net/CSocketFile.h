// CSocketFile: the file that archives read from and write to a CSocket, with a bounded input buffer.
#pragma once

#include <vector>

#include "platform/afx/CFile.h"

class CSocket;

// Reading never waits: Fill moves what the socket has ready into a buffer of at most
// nMaxBuffered bytes, and Read answers from that buffer only (0 when it is used up), so an
// archive reading past what has arrived raises endOfFile instead of blocking. The kept
// bytes stay readable again (Seek goes back over them) until DiscardRead drops the part
// before the position: a reader can try a whole message, go back when it is not all there,
// and drop it once handled.
//
// Writing goes straight to the socket's Send; a refused send raises CFileException.
// The file does not own the socket. GUI thread only, like the socket.
class CSocketFile : public CFile {
  DECLARE_DYNAMIC(CSocketFile)

 public:
  // pSocket null: bytes come only through Append, and writing fails.
  explicit CSocketFile(CSocket* pSocket, UINT nMaxBuffered = 64 * 1024);

  // Moves what the socket has ready into the buffer, as much as there is room for.
  // Bytes taken (0: nothing waiting, or no room); -1 at the end of the stream or on an
  // error of the socket.
  int Fill();
  // Takes up to nCount bytes as if they had arrived; answers how many there was room for.
  UINT Append(const void* lpBuf, UINT nCount);
  // The buffer holds its bound: nothing more can arrive until bytes are dropped.
  BOOL IsFull() const { return m_data.size() >= m_nMaxBuffered; }
  UINT GetMaxBuffered() const { return m_nMaxBuffered; }
  // Drops the bytes before the position; the position becomes 0.
  void DiscardRead();

  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  // Within the kept bytes; beyond them raises CFileException badSeek.
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  ULONGLONG GetLength() const override { return m_data.size(); }  // the kept bytes
  void SetLength(ULONGLONG dwNewLen) override;
  ULONGLONG GetPosition() const override { return m_position; }
  void Flush() override {}  // a send leaves at once
  void Close() override {}  // the socket is its owner's to close
  void Abort() override {}

 private:
  CSocket* m_pSocket;
  UINT m_nMaxBuffered;
  std::vector<BYTE> m_data;
  std::size_t m_position = 0;
};
