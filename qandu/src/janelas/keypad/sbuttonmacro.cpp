#include "keypad/sbuttonmacro.h"

#include "core/sdebug.h"
#include "keypad/frmmacro.h"

std::function<int(frmMacro&)> sButtonMacro::executarEditor = [](frmMacro& editor) { return editor.exec(); };

sButtonMacro::sButtonMacro(const QString& texto, QWidget* parent, int t, int b)
    : QPushButton(texto, parent), tela(t), botao(b)
{
}

sButtonMacro::~sButtonMacro() = default;

void sButtonMacro::mousePressEvent(QMouseEvent* e)
{
    QPushButton::mousePressEvent(e);
    frmMacro editor(macro, text(), tela + 1, botao + 1, nullptr);
    const int resultado = executarEditor(editor);
    setDown(false);   // the release went to the editor
    if (resultado == QDialog::Accepted) {
        setText(editor.getNome());
        macro = editor.getMacro();
    } else if (editor.getNome().isEmpty() && editor.getMacro().isEmpty()) {
        macro.clear();
        setText(QStringLiteral("M") + QString::number(botao + 1));
    }
}
