#pragma once
// The host window of the cockpit's touch buttons: it keeps a button list,
// draws all its buttons in one OpenGL pass (through the drawing object every
// window of the program uses) and turns a completed press into its command.
// A host with a single button makes that button its whole area.

#include "InflightButtonList.h"
#include "KeyHoldWatch.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class CButtonLooks;
class CGDImage;
class COpenGLOb;
class QPainter;

class CButtonEx : public QWidget {
public:
    using CommandHandler = std::function<void(int id)>;

    // A host with one button of that id when id is 1 or more, none for -1.
    CButtonEx(QWidget* parent, int id);
    ~CButtonEx() override;

    // Commands go here, the button's id each; owners set it once.
    void SetCommandHandler(CommandHandler handler) { m_onCommand = std::move(handler); }

    void AddButton(int id);
    // Stores the caption; the looks are made again when the button is next drawn.
    void SetButtonCaption(int id, unsigned colour, const std::string& line1, int size1, const std::string& line2 = "",
                          int size2 = -1);
    void SetButtonImage(int id, const std::string& name) { m_buttons.SetButtonImage(id, name); }
    void SetButtonHighlightable(int id, int flag) { m_buttons.SetButtonHighlightable(id, flag); }
    void SetButtonRect(int id, const SCockpitRect& rect);
    void EnableButton(int id, int flag);
    void SetButtonHighlight(int id, int flag);
    bool IsButtonEnabled(int id) const { return m_buttons.IsButtonEnabled(id) != 0; }
    bool IsButtonHighlighted(int id) const;
    const CInflightButtonList& GetButtons() const { return m_buttons; }
    // The first button of the host (a single-button host's).
    int GetId() const { return m_id; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The buttons painted over the window's background: drawn into one
    // picture of the window's size with OpenGL when the program has its
    // master context, else straight from the looks.
    void Compose(QPainter& painter);
    // The look of the button at that index for its state, made for its
    // current size; null before its caption is set.
    CGDImage* LookOf(int index);
    // Ends the hold of a key that will not hear its release, without its command.
    void LetGo();

    int m_id;
    CInflightButtonList m_buttons;
    std::map<int, std::unique_ptr<CButtonLooks>> m_looks;   // by button index
    std::shared_ptr<COpenGLOb> m_pGL;   // shared by every host
    CommandHandler m_onCommand;
    CKeyHoldWatch m_hold{this, [this] { LetGo(); }};
};
