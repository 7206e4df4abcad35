// The serialisable classes of the archive tests.
#include "ArchiveTestClasses.h"

// Registers three serialisable classes with schema 1 and streams their members in one fixed order
// for storing and loading, with owned reads for exactly the objects the node's destructor deletes.
IMPLEMENT_SERIAL(AfxTestLeaf, CObject, 1)
IMPLEMENT_SERIAL(AfxTestNode, CObject, 1)
IMPLEMENT_SERIAL(AfxTestLeaf2, AfxTestLeaf, 1)

void AfxTestLeaf::Serialize(CArchive& ar) {
  if (ar.IsStoring()) ar << m_value;
  else ar >> m_value;
}

AfxTestNode::~AfxTestNode() {
  delete m_pChild;
  for (INT_PTR i = 0; i < m_leaves.GetSize(); ++i) delete m_leaves[i];
}

void AfxTestNode::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_value;
    ar << m_pChild;
    ar << m_pRef;
    ar << m_text;
  } else {
    ar >> m_value;
    m_pChild = ar.ReadOwned<AfxTestNode>();
    // Any class may come back here, even an enclosing node that is still being loaded.
    m_pRef = ar.ReadObject(nullptr);
    ar >> m_text;
  }
  m_names.Serialize(ar);
  m_pairs.Serialize(ar);
  m_leaves.SerializeOwned(ar, RUNTIME_CLASS(AfxTestLeaf));
}
