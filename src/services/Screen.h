#pragma once

namespace kw {

// The screen's size in twips and the global mouse pointer.
class Screen
{
  public:
    virtual ~Screen() = default;
    virtual float widthTwips() const = 0;
    virtual float heightTwips() const = 0;
    virtual void setBusy(bool busy) = 0;
};

class QtScreen : public Screen
{
  public:
    float widthTwips() const override;
    float heightTwips() const override;
    void setBusy(bool busy) override;

  private:
    bool busy_ = false;
};

class FixedScreen : public Screen
{
  public:
    FixedScreen(float w = 1280 * 15, float h = 1024 * 15) : width(w), height(h) {}
    float widthTwips() const override { return width; }
    float heightTwips() const override { return height; }
    void setBusy(bool b) override
    {
        busy = b;
        if (b) ++busyCount;
    }
    float width, height;
    bool busy = false;
    int busyCount = 0;
};

} // namespace kw
