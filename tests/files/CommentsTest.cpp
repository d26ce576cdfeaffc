// The comment store: trimmed, distinct lines per colour, joined with "; ".
#include <gtest/gtest.h>

#include "files/Comments.h"

// Adds comments to a TComments and reads them back both as separate lines and as the joined text.
// The tests cover adding, replacing and clearing, with the colour value as the key.
TEST(CommentsTest, KeepsTrimmedLinesThatDifferIgnoringCase) {
  TComments comments;
  const TColor color = 0x0080FF;
  comments.AddComment(color, "  Sky \t", false);
  // Differs from "Sky" in case only, so it is dropped and the first spelling stays.
  comments.AddComment(color, "sky", false);
  comments.AddComment(color, "SKY", false);
  comments.AddComment(color, "Sea", false);
  // Nothing remains after trimming, so no empty line is stored.
  comments.AddComment(color, " \r\n", false);
  EXPECT_EQ(comments.GetCommentText(color), "Sky; Sea");
  EXPECT_EQ(comments.Lines(color), (std::vector<std::string>{"Sky", "Sea"}));
}

TEST(CommentsTest, IgnoresCaseOfNonAsciiLetters) {
  TComments comments;
  comments.AddComment(1, "Grüne Wiese", false);
  comments.AddComment(1, "GRÜNE WIESE", false);
  comments.AddComment(1, "Ёлка", false);
  comments.AddComment(1, "ёЛКА", false);
  // Only case is ignored, not accents: u and ü stay different, so this line is kept.
  comments.AddComment(1, "Grune Wiese", false);
  EXPECT_EQ(comments.GetCommentText(1), "Grüne Wiese; Ёлка; Grune Wiese");
}

TEST(CommentsTest, ReplaceLeavesOneLineOrNone) {
  TComments comments;
  comments.AddComment(7, "a", false);
  comments.AddComment(7, "b", false);
  // The text is trimmed but not split at "; ", so it stays one line although it looks like two.
  comments.AddComment(7, "  a; b ", true);
  EXPECT_EQ(comments.Lines(7), (std::vector<std::string>{"a; b"}));
  // Replacing with an empty text is how a colour loses its comment.
  comments.AddComment(7, "", true);
  EXPECT_EQ(comments.GetCommentText(7), "");
  EXPECT_TRUE(comments.Lines(7).empty());
  // After a replace the old lines no longer block their text.
  comments.AddComment(7, "A", false);
  EXPECT_EQ(comments.GetCommentText(7), "A");
}

TEST(CommentsTest, ColoursAreSeparateAndUncommentedOnesAreEmpty) {
  TComments comments;
  comments.AddComment(0x000001, "one", false);
  // The same byte at the other end of the value: the whole colour is the key.
  comments.AddComment(0x010000, "other", false);
  EXPECT_EQ(comments.GetCommentText(0x000001), "one");
  EXPECT_EQ(comments.GetCommentText(0x010000), "other");
  EXPECT_EQ(comments.GetCommentText(0x000002), "");
  comments.Clear();
  EXPECT_EQ(comments.GetCommentText(0x000001), "");
}
