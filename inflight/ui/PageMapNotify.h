#pragma once
// Hands a page's notification on to one of its maps. The maps take 671 and
// 670 as the stop and the resume of their GL drawing, which throws their
// picture away; when a switch shows the same page again they hear neither,
// so a map that stays shown keeps its context and its picture.

class CMapBaseWnd;

void NotifyPageMap(CMapBaseWnd& map, int code, void* data);
