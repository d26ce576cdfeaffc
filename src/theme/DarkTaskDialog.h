// The task-dialog replacement: a task-dialog request shown as the toolkit's question dialog,
// which draws dark, answered as the system's task dialog answers.
#pragma once

#include "theme/DarkDrawing.h"
#include "toolkit/QuestionDialog.h"

// Button ids are shifted by this on the way into the question dialog and back, so that a
// result below it is the dialog's own (a cancel), not one of the request's buttons.
constexpr int TaskDialogButtonBase = 4096;

// The dialog kind of a request's main icon.
TDialogKind TaskDialogKind(const TASKDIALOGCONFIG& config);
