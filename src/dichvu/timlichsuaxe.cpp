/*
 * Forwards to TimVtpt with its fourth argument fixed to false.
 */
#include "timlichsuaxe.h"

TimLichSuaXe::TimLichSuaXe(bool vtpt, bool vtds, bool tatCa, QWidget *parent)
    : TimVtpt(vtpt, vtds, tatCa, false, parent)
{
}
