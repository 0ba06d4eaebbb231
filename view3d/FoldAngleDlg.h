#pragma once
#include <string>

#include "platform/ui/Dialog.h"

namespace view3d {

// The fold angle of one crease, -180 to 180 degrees (positive folds to the inside), in the
// program's language. m_angle is the angle shown when it opens and the one typed after OK.
class CFoldAngleDlg : public platform::ui::Dialog {
  public:
    static constexpr int kTemplateId = 1231;
    enum : int { kLabel = 1232, kAngle = 1233 };

    explicit CFoldAngleDlg(int language = 0);
    void SetLanguage(int language) { m_language = language; }

    double m_angle = 90;
    double m_default = 90;  // the crease's own angle, named in the label

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    int m_language = 0;
};

// The refusal of a typed angle, or empty when the text is an angle from -180 to 180.
std::string FoldAngleRefusal(const std::string& text, int language, double* angle = nullptr);

}  // namespace view3d
