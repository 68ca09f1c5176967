#pragma once
// A doubly linked list that owns heap-allocated elements and carries one
// movable cursor. Scenes keep particle sets, object sets and branch segments
// in it and walk it with the cursor:
//
//     if (list.rewind()) do { use(list.current()); } while (list.advance());
//
// The cursor rules are part of how the scenes behave (a failed advance stays
// on the tail, removal moves the cursor to a fixed neighbour), so keep them.
#include <memory>

template <typename T>
class CursorList {
public:
    CursorList() = default;
    ~CursorList() { clear(); }
    CursorList(const CursorList&) = delete;
    CursorList& operator=(const CursorList&) = delete;

    // Takes ownership of element (allocated with new). The cursor never
    // moves here, also not when the list was empty.
    void append(T* element) {
        Node* node = new Node{nullptr, tail_, element};
        if (tail_)
            tail_->next = node;
        else
            head_ = node;
        tail_ = node;
        ++count_;
    }
    void append(std::unique_ptr<T> element) { append(element.release()); }

    // Cursor to the head; true when the list is not empty.
    bool rewind() {
        cursor_ = head_;
        return cursor_ != nullptr;
    }

    // Moves to the next node; on the tail (or with no cursor placed) the
    // cursor stays and the result is false.
    bool advance() {
        if (!cursor_ || cursor_ == tail_ || !cursor_->next) return false;
        cursor_ = cursor_->next;
        return true;
    }

    // Cursor on element min(n, count - 1), counted from 0.
    void seek(int n) {
        rewind();
        for (int k = 0; k < n; ++k) advance();
    }

    // The element under the cursor; the cursor must have been placed.
    T& current() { return *cursor_->element; }
    const T& current() const { return *cursor_->element; }
    bool has_current() const { return cursor_ != nullptr; }

    int count() const { return count_; }

    // Frees the element under the cursor. The cursor moves to the new tail
    // when it was on the tail, otherwise to the node that followed it.
    void remove_current() {
        if (!cursor_) return;  // empty list, or no cursor placed yet
        if (cursor_ == tail_) {
            pop_back();
            return;
        }
        Node* node = cursor_;
        Node* next = node->next;
        if (node == head_)
            head_ = next;
        else
            node->prev->next = next;
        next->prev = node->prev;
        cursor_ = next;
        destroy(node);
    }

    // Frees the tail's element; a cursor on it moves to the new tail.
    void pop_back() {
        if (!tail_) return;
        Node* node = tail_;
        tail_ = node->prev;
        if (tail_)
            tail_->next = nullptr;
        else
            head_ = nullptr;
        if (cursor_ == node) cursor_ = tail_;
        destroy(node);
    }

    void clear() {
        while (count_ > 0) pop_back();
    }

private:
    struct Node {
        Node* next;
        Node* prev;
        T* element;
    };

    void destroy(Node* node) {
        delete node->element;
        delete node;
        --count_;
    }

    int count_ = 0;
    Node* head_ = nullptr;
    Node* cursor_ = nullptr;
    Node* tail_ = nullptr;
};
