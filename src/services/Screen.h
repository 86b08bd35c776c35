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

} // namespace kw
