// Function keys page of the macro configuration dialog and the anchor sequence check.
#include "dlgconfigmacro.h"

#include "ui_dlgConfigMacro.h"

#include "model/group.h"
#include "model/macro.h"

#include <QMessageBox>
#include <QPushButton>

void dlgConfigMacro::loadFunctionKeys()
{
    const QStringList siglas = macro->getFlowSiglas();
    const QList<quint16> posicoes = macro->getFlowPositions();
    for (int i = 0; i < siglas.size() && i < posicoes.size(); ++i) {
        if (posicoes.at(i) < functionKeyEdits.size())
            functionKeyEdits.at(posicoes.at(i))->setText(siglas.at(i));
    }
}

void dlgConfigMacro::on_edtF0_textEdited(const QString& arg1) { upperCaseEdit(ui->edtF0, arg1); }
void dlgConfigMacro::on_edtF1_textEdited(const QString& arg1) { upperCaseEdit(ui->edtF1, arg1); }
void dlgConfigMacro::on_edtF2_textEdited(const QString& arg1) { upperCaseEdit(ui->edtF2, arg1); }
void dlgConfigMacro::on_edtF3_textEdited(const QString& arg1) { upperCaseEdit(ui->edtF3, arg1); }
void dlgConfigMacro::on_edtF4_textEdited(const QString& arg1) { upperCaseEdit(ui->edtF4, arg1); }
void dlgConfigMacro::on_edtF5_textEdited(const QString& arg1) { upperCaseEdit(ui->edtF5, arg1); }
void dlgConfigMacro::on_edtF6_textEdited(const QString& arg1) { upperCaseEdit(ui->edtF6, arg1); }
void dlgConfigMacro::on_edtF7_textEdited(const QString& arg1) { upperCaseEdit(ui->edtF7, arg1); }
void dlgConfigMacro::on_edtF8_textEdited(const QString& arg1) { upperCaseEdit(ui->edtF8, arg1); }
void dlgConfigMacro::on_edtF9_textEdited(const QString& arg1) { upperCaseEdit(ui->edtF9, arg1); }

// The macro a key names: the siglas as stored, so this macro answers to its sigla as it was
// when the dialog opened, and a new sigla typed for it names nothing yet.
const Macro* dlgConfigMacro::resolveSigla(const QString& sigla) const
{
    if (macro && sigla == storedSigla)
        return macro;
    return group ? group->findMacroBySigla(sigla) : nullptr;
}

// With the anchor violation chosen here: whether some macro would lead straight to another
// one with anchor analysis, this macro counted with the keys and violation as they stand.
bool dlgConfigMacro::anchorSequenceConflict() const
{
    const int row = anchorRow();
    if (row < 0 || ui->treeViolation->topLevelItem(row)->checkState(0) != Qt::Checked)
        return false;

    auto usaAncora = [this](const Macro* m) { return m && (m == macro || m->usesAnchor()); };
    for (const QLineEdit* tecla : functionKeyEdits) {
        if (!tecla->text().isEmpty() && usaAncora(resolveSigla(tecla->text())))
            return true;
    }
    if (!group)
        return false;
    const QList<Macro*> macros = group->getMacros();
    for (const Macro* m : macros) {
        if (m == macro || !m->usesAnchor())
            continue;
        const QStringList siglas = m->getFlowSiglas();
        for (const QString& s : siglas) {
            if (!s.isEmpty() && usaAncora(resolveSigla(s)))
                return true;
        }
    }
    return false;
}

bool dlgConfigMacro::verifyFunctionKeys(bool showSuccess)
{
    for (int k = 0; k < functionKeyEdits.size(); ++k) {
        const QString texto = functionKeyEdits.at(k)->text();
        if (texto.isEmpty() || resolveSigla(texto))
            continue;
        QMessageBox box(QMessageBox::Warning, tr("Atenção!"), tr("Sigla da função F%1 não existe!").arg(k),
                        QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(tr("Ok"));
        box.exec();
        return false;
    }
    if (anchorSequenceConflict()) {
        Group::showAnchorSequenceWarning();
        return false;
    }
    if (showSuccess) {
        QMessageBox box(QMessageBox::Information, tr("Informação"), tr("Verificação concluída!"), QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(tr("Ok"));
        box.exec();
    }
    return true;
}

void dlgConfigMacro::on_btnValidate_clicked()
{
    verifyFunctionKeys(true);
}

void dlgConfigMacro::writeFunctionKeys()
{
    QStringList siglas;
    QList<quint16> numeros;
    QList<quint16> posicoes;
    for (int k = 0; k < functionKeyEdits.size(); ++k) {
        const QString texto = functionKeyEdits.at(k)->text();
        if (texto.isEmpty())
            continue;
        const Macro* alvo = resolveSigla(texto);
        // A key naming this macro follows it to its new sigla, as the links of the other macros do.
        siglas.append(alvo == macro ? macro->getSigla() : texto);
        numeros.append(static_cast<quint16>((alvo ? alvo->getId().toInt() : 0) & 0xFFFF));
        posicoes.append(static_cast<quint16>(k));
    }
    macro->setFlowSiglas(siglas);
    macro->setFlowNumbers(numeros);
    macro->setFlowPositions(posicoes);
}
