#pragma once

#include "spreadsheet/TMyPersistent.h"

// A record that a sheet accepts.
class TData : public TMyPersistent {
protected:
    using TMyPersistent::TMyPersistent;
};
