#pragma once

namespace veltrix {

// How a load of a file into the job ended.
enum class LoadOutcome {
    Refused,    // the kind was loaded already: nothing changed
    Cancelled,  // no file was chosen: nothing changed
    NotFound,   // the file does not exist or cannot be opened: nothing changed
    StartDate,  // the start could not be parsed: no points
    Stopped,    // a data line could not be read: the points before it are in the job
    Loaded      // the whole file is in the job
};

// From StartDate on the file was opened and read at least up to its start.
inline bool fileWasOpened(LoadOutcome outcome) {
    return outcome == LoadOutcome::StartDate || outcome == LoadOutcome::Stopped ||
           outcome == LoadOutcome::Loaded;
}

}  // namespace veltrix
