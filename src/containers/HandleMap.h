// The design shared by the two handle maps (CMapHWndToPtr, CMapHWndToWord): a hash table of
// 17 buckets made at the first insertion and never resized; the bucket of a key is
// (key >> 4) mod 17; a new entry goes to the head of its bucket's chain. Nodes come from a
// free list that is refilled a block at a time (block-size nodes, handed out in block
// order); a removed node returns to the free list and blocks are freed only by RemoveAll.
// Iteration visits the buckets in index order and each chain from its head.
//
// Beside the buckets an index finds each key's node directly, and the chains are linked both
// ways, so that finding and removing a key costs the same with 10 or 100,000 entries; the
// buckets still give the order of iteration.
#pragma once

#include <zodorodu_types.h>

#include <cstdlib>
#include <new>
#include <unordered_map>

#include "platform/afx/afx.h"

// An iteration position; null means "no more entries".
struct ZuPositionTag;
typedef ZuPositionTag* POSITION;

namespace zu::containers {

template <class VALUE>
class HandleMap : public CObject {
 public:
  static constexpr UINT kHashTableSize = 17;

  explicit HandleMap(int nBlockSize = 10) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 1) {}
  HandleMap(const HandleMap&) = delete;
  HandleMap& operator=(const HandleMap&) = delete;
  ~HandleMap() override { RemoveAll(); }

  int GetCount() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }
  UINT GetHashTableSize() const { return m_nHashTableSize; }
  static UINT HashKey(HWND key) { return (static_cast<UINT>(key) >> 4) % kHashTableSize; }

  BOOL Lookup(HWND key, VALUE& rValue) const {
    const Assoc* a = Find(key);
    if (!a) return FALSE;
    rValue = a->value;
    return TRUE;
  }

  // The entry's value slot, made with a zero value when the key is absent.
  VALUE& operator[](HWND key) {
    if (Assoc* a = Find(key)) return a->value;
    if (!m_pHashTable) {
      void* t = std::calloc(m_nHashTableSize, sizeof(Assoc*));
      if (!t) AfxThrowMemoryException();
      m_pHashTable = static_cast<Assoc**>(t);
    }
    Assoc* a = NewAssoc();
    try {
      m_index.emplace(key, a);
    } catch (...) {
      a->pNext = m_pFreeList;
      m_pFreeList = a;
      AfxThrowMemoryException();
    }
    UINT h = HashKey(key);
    a->nHashValue = h;
    a->key = key;
    a->value = VALUE{};
    a->pPrev = nullptr;
    a->pNext = m_pHashTable[h];
    if (a->pNext) a->pNext->pPrev = a;
    m_pHashTable[h] = a;
    ++m_nCount;
    return a->value;
  }

  void SetAt(HWND key, VALUE newValue) { (*this)[key] = newValue; }

  BOOL RemoveKey(HWND key) {
    if (!m_pHashTable) return FALSE;
    auto it = m_index.find(key);
    if (it == m_index.end()) return FALSE;
    Assoc* a = it->second;
    m_index.erase(it);
    if (a->pPrev) a->pPrev->pNext = a->pNext;
    else m_pHashTable[a->nHashValue] = a->pNext;
    if (a->pNext) a->pNext->pPrev = a->pPrev;
    FreeAssoc(a);
    return TRUE;
  }

  POSITION GetStartPosition() const {
    return m_nCount == 0 ? nullptr : BeforeStart();
  }

  // The entry at rPosition; rPosition moves to the next entry, or null after the last.
  void GetNextAssoc(POSITION& rPosition, HWND& rKey, VALUE& rValue) const {
    Assoc* a = reinterpret_cast<Assoc*>(rPosition);
    if (!m_pHashTable || !a) {
      rPosition = nullptr;
      return;
    }
    if (rPosition == BeforeStart()) {
      a = nullptr;
      for (UINT b = 0; b < m_nHashTableSize && !a; ++b) a = m_pHashTable[b];
      if (!a) {
        rPosition = nullptr;
        return;
      }
    }
    Assoc* next = a->pNext;
    for (UINT b = a->nHashValue + 1; !next && b < m_nHashTableSize; ++b) next = m_pHashTable[b];
    rPosition = reinterpret_cast<POSITION>(next);
    rKey = a->key;
    rValue = a->value;
  }

  void RemoveAll() {
    m_index.clear();
    std::free(m_pHashTable);
    m_pHashTable = nullptr;
    m_nCount = 0;
    m_pFreeList = nullptr;
    while (m_pBlocks) {
      Block* next = m_pBlocks->pNext;
      std::free(m_pBlocks);
      m_pBlocks = next;
    }
  }

 private:
  struct Assoc {
    Assoc* pNext;
    Assoc* pPrev;  // the node before in its chain; null at the head
    UINT nHashValue;
    HWND key;
    VALUE value;
  };
  struct Block {
    Block* pNext;
    Assoc* Nodes() { return reinterpret_cast<Assoc*>(this + 1); }
  };
  static_assert(sizeof(Block) % alignof(Assoc) == 0);

  static POSITION BeforeStart() { return reinterpret_cast<POSITION>(static_cast<intptr_t>(-1)); }

  Assoc* Find(HWND key) const {
    if (!m_pHashTable) return nullptr;
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : it->second;
  }

  Assoc* NewAssoc() {
    if (!m_pFreeList) {
      void* mem = std::malloc(sizeof(Block) + static_cast<size_t>(m_nBlockSize) * sizeof(Assoc));
      if (!mem) AfxThrowMemoryException();
      Block* b = static_cast<Block*>(mem);
      b->pNext = m_pBlocks;
      m_pBlocks = b;
      // Pushed from the last node to the first, so that they are handed out in block order.
      Assoc* nodes = b->Nodes();
      for (int i = m_nBlockSize - 1; i >= 0; --i) {
        nodes[i].pNext = m_pFreeList;
        m_pFreeList = &nodes[i];
      }
    }
    Assoc* a = m_pFreeList;
    m_pFreeList = a->pNext;
    return a;
  }

  void FreeAssoc(Assoc* a) {
    a->pNext = m_pFreeList;
    m_pFreeList = a;
    --m_nCount;
  }

  Assoc** m_pHashTable = nullptr;
  UINT m_nHashTableSize = kHashTableSize;
  int m_nCount = 0;
  Assoc* m_pFreeList = nullptr;
  Block* m_pBlocks = nullptr;
  int m_nBlockSize;
  std::unordered_map<HWND, Assoc*> m_index;
};

}  // namespace zu::containers
