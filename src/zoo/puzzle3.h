#pragma once
// The zoo's activities, one for each animal after its wooden puzzle: answer by sound, one tap that starts an
// action, feeding by drag, whose footprints, and the right thing to hand over. The frame they share is in
// puzzle3_frame.h; each kind has its own pair of files.
#include "zoo/puzzle3_answer.h"
#include "zoo/puzzle3_click.h"
#include "zoo/puzzle3_drag.h"
#include "zoo/puzzle3_footprint.h"
#include "zoo/puzzle3_select.h"
