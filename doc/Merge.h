#pragma once
// Drawing files merged into a document (CVeltranoDoc::MergeDrawingFile) are read once and kept
// while the file stays as it was read (its size and modification time).

namespace doc {

// While one lives on this thread, each drawing file merged is taken as it was found the first
// time, a file or no file, without looking at the disk again: a search that draws a hundred
// dies of a style with a direction symbol reads the symbol once. Nested ones share the first.
class DrawingFilesHeld {
  public:
    DrawingFilesHeld();
    ~DrawingFilesHeld();
    DrawingFilesHeld(const DrawingFilesHeld&) = delete;
    DrawingFilesHeld& operator=(const DrawingFilesHeld&) = delete;
};

}  // namespace doc
