/*
 * Fills a GameObj's scene object from 3D Metafile text and refreshes its bounds.
 */
#include "scene/game_obj.h"

void GameObj::LoadFromString(std::string_view text)
{
    mObject3D->AddShapeFromString(text, -1);
    mObject3D->Bounds = mObject3D->ComputeBounds(1);
}
