#pragma once
// The board's conversion clips as they are on its window: the window's own
// clips other than the selection loop, in the order the board made them,
// which is the order of the captures they play over.

#include "ClipControl.h"

#include <QByteArray>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <vector>

inline constexpr size_t ConversionClipCount = 8;

// A window whose clips are not the board's eight stops the test: an index
// into them would read past its end.
inline std::vector<ClipControl*> ConversionClips(const QWidget& window, const ClipControl* selectionClip)
{
    // Direct children come in the order they were added to the window.
    std::vector<ClipControl*> clips;
    for (ClipControl* clip : window.findChildren<ClipControl*>(Qt::FindDirectChildrenOnly))
        if (clip != selectionClip)
            clips.push_back(clip);
    if (clips.size() != ConversionClipCount)
        qFatal("the window holds %d conversion clips, not %d", int(clips.size()), int(ConversionClipCount));
    return clips;
}

// The conversion clips playing now, each over a capture of the move just made.
inline int ConversionsPlaying(const QWidget& window, const ClipControl* selectionClip)
{
    const std::vector<ClipControl*> clips = ConversionClips(window, selectionClip);
    return int(std::count_if(clips.begin(), clips.end(), [](const ClipControl* clip) { return clip->IsPlaying(); }));
}
