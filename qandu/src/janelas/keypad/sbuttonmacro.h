#ifndef SBUTTONMACRO_H
#define SBUTTONMACRO_H

#include <QPushButton>
#include <QString>
#include <functional>

class frmMacro;

// Key of the Zolb layout register: holds one stored macro text; a press opens the editor.
class sButtonMacro : public QPushButton
{
    Q_OBJECT

public:
    sButtonMacro(const QString& texto, QWidget* parent, int tela, int botao);
    ~sButtonMacro() override;

    QString macro;
    int tela = 0;    // 0 to 8
    int botao = 0;   // 0 to 3

    // Runs the editor modally and gives its result; tests answer it in place of exec().
    static std::function<int(frmMacro&)> executarEditor;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

#endif
