#pragma once
// The scanned-chart coverage layer of the raster overview map: the outline
// of every installed chart of one kind as a closed line on the OpenGL map,
// labelled with the chart's name at the middle of its outline. OpenGL only:
// without a frame compositor the layer draws nothing.

#include "BaseLayer.h"

class CGDImage;

class CBuildImageRaster : public CBaseLayer {
public:
    CBuildImageRaster();
    ~CBuildImageRaster() override;

    // A kind of the chart list (0 sectionals .. 4 terminal area charts);
    // any other draws no chart. Before the builder takes the layer.
    void SetChartType(int type) { m_chartType = type; }
    int GetChartType() const { return m_chartType; }

    void Draw(CGDImage* image, int flag) override;
    // The picture of the latest Draw.
    CGDImage* GetLastImage() const { return m_pLastImage; }

private:
    CGDImage* m_pLastImage = nullptr;
    int m_chartType = 0;
};
