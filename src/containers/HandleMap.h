// The design shared by the two handle maps (CMapHWndToPtr, CMapHWndToWord): a hash table of
// 17 buckets made at the first insertion and never resized; the bucket of a key is
// (key >> 4) mod 17; a new entry goes to the head of its bucket's chain. Nodes come from a
// free list that is refilled a block at a time (block-size nodes, handed out in block
// order); a removed node returns to the free list and blocks are freed only by RemoveAll.
// Iteration visits the buckets in index order and each chain from its head.
#pragma once

#include <zodorodu_types.h>

#include <cstdlib>
#include <new>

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
    UINT h = HashKey(key);
    a->nHashValue = h;
    a->key = key;
    a->value = VALUE{};
    a->pNext = m_pHashTable[h];
    m_pHashTable[h] = a;
    ++m_nCount;
    return a->value;
  }

  void SetAt(HWND key, VALUE newValue) { (*this)[key] = newValue; }

  BOOL RemoveKey(HWND key) {
    if (!m_pHashTable) return FALSE;
    Assoc** link = &m_pHashTable[HashKey(key)];
    for (Assoc* a = *link; a; link = &a->pNext, a = a->pNext) {
      if (a->key == key) {
        *link = a->pNext;
        FreeAssoc(a);
        return TRUE;
      }
    }
    return FALSE;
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
    for (Assoc* a = m_pHashTable[HashKey(key)]; a; a = a->pNext)
      if (a->key == key) return a;
    return nullptr;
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
};

}  // namespace zu::containers
