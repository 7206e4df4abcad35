// Tests of queueing character-making requests: the request's fields, its own copy of the locals and the bounded list.
#include <gtest/gtest.h>

#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/results/TRV_PCMakingResult.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/world/TRV_PCMakingRequest.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

// Checks that applying a character-making result queues a request in the global theSpace, and that
// the queue stays bounded. One test goes through TRV_PCMakingResult::Apply, the other calls
// AddPCMakingRequest directly, and both read the queue back through Request. Because theSpace is
// shared by the whole test program, SetUp demands an empty queue and TearDown empties it again,
// even after a failed assertion.
class PCMakingRequests : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(theSpace.m_pointerList1.GetSize(), 0); }
  void TearDown() override { theSpace.DeletePCMakingRequests(); }
  static TRV_PCMakingRequest* Request(INT_PTR i) {
    return static_cast<TRV_PCMakingRequest*>(theSpace.m_pointerList1[i]);
  }
  TRV_PCMakingService m_service;
  TRV_ResultSet m_results;
};

TEST_F(PCMakingRequests, AResultWithAServiceQueuesARequestAndWaits) {
  TRV_PCMakingResult making;
  making.m_name = "hero";
  // The return value steers the caller: 1 lets it go on, 0 makes it wait. With m_service still
  // unset, the call must leave the queue untouched.
  EXPECT_EQ(making.Apply(&m_results), 1) << "no service: nothing queued";
  EXPECT_EQ(theSpace.m_pointerList1.GetSize(), 0);

  TRV_Random random;
  auto* locals = new CMapStringToString(10);
  locals->SetAt("A", "1");
  making.m_service = &m_service;
  making.m_random = &random;
  making.m_locals = locals;
  EXPECT_EQ(making.Apply(&m_results), 0);
  ASSERT_EQ(theSpace.m_pointerList1.GetSize(), 1);
  TRV_PCMakingRequest* request = Request(0);
  EXPECT_EQ(request->m_nState, 0);
  EXPECT_EQ(request->m_service, &m_service);
  EXPECT_EQ(request->m_name, "hero");
  EXPECT_EQ(request->m_random, &random);
  // Deleting the source map before the lookup proves that the request holds a copy; a shared
  // pointer would now dangle.
  delete locals;  // the script run that owned them is over
  ASSERT_NE(request->GetLocals(), nullptr);
  CString value;
  EXPECT_TRUE(request->GetLocals()->Lookup("A", value));
  EXPECT_EQ(value, "1");
}

TEST_F(PCMakingRequests, TheListKeepsOnlyTheNewestRequests) {
  TRV_PCMakingRequest* first = theSpace.AddPCMakingRequest();
  EXPECT_EQ(first->GetLocals(), nullptr);
  // Starts at 1 because first already takes index 0. Each later request stores its own index as
  // its state, so finding state 1 at index 0 after one more add shows a shift by exactly one.
  for (int i = 1; i < TRV_Space::kMaxPCMakingRequests; ++i) theSpace.AddPCMakingRequest()->m_nState = i;
  ASSERT_EQ(theSpace.m_pointerList1.GetSize(), TRV_Space::kMaxPCMakingRequests);
  EXPECT_EQ(Request(0), first);
  TRV_PCMakingRequest* newest = theSpace.AddPCMakingRequest();
  ASSERT_EQ(theSpace.m_pointerList1.GetSize(), TRV_Space::kMaxPCMakingRequests);
  EXPECT_EQ(Request(0)->m_nState, 1) << "the oldest went";
  EXPECT_EQ(Request(TRV_Space::kMaxPCMakingRequests - 1), newest);
}

}  // namespace
