// Validation, automation and secure-mode pages of the macro configuration dialog.
#include "dlgconfigmacro.h"

#include "ui_dlgConfigMacro.h"

#include "model/macro.h"

#include <QComboBox>
#include <QRegularExpression>

bool dlgConfigMacro::isReservedOption(const QString& option)
{
    static const QRegularExpression re(QStringLiteral("^\\(.*RESERV.*\\)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(option).hasMatch();
}

void dlgConfigMacro::fillOptionTree(QTreeWidget* tree, const QStringList* options)
{
    if (!options)
        return;
    for (const QString& texto : *options) {
        auto* item = new QTreeWidgetItem(tree, QStringList(texto));
        item->setCheckState(0, Qt::Unchecked);
        item->setHidden(isReservedOption(texto));
    }
}

void dlgConfigMacro::buildSecureModeTree(QTreeWidget* tree, const QStringList* options)
{
    tree->setHeaderHidden(true);
    tree->setColumnWidth(0, 150);
    tree->setColumnWidth(1, 50);
    if (!options)
        return;
    for (const QString& nome : *options) {
        auto* item = new QTreeWidgetItem(tree, QStringList(nome));
        auto* estado = new QComboBox(tree);
        estado->addItems({ tr("Selecione..."), tr("Ativar"), tr("Desativar") });
        tree->setItemWidget(item, 1, estado);
    }
}

void dlgConfigMacro::loadValidations()
{
    const quint16 mascara = macro->getValidations();
    QTreeWidget* tree = ui->treeValidation;
    for (int i = 0; i < 16 && i < tree->topLevelItemCount(); ++i) {
        if (mascara & (1u << i))
            tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
}

void dlgConfigMacro::loadAutomations()
{
    QTreeWidget* tree = ui->treeAutomation;
    const QList<quint8> ids = macro->getAutomations();
    for (const quint8 id : ids) {
        if (id >= 1 && id <= tree->topLevelItemCount())
            tree->topLevelItem(id - 1)->setCheckState(0, Qt::Checked);
    }
}

void dlgConfigMacro::loadSecureModeStates(QTreeWidget* tree, const QList<quint8>& states)
{
    for (int i = 0; i < states.size() && i < tree->topLevelItemCount(); ++i) {
        auto* estado = qobject_cast<QComboBox*>(tree->itemWidget(tree->topLevelItem(i), 1));
        if (estado && states.at(i) < estado->count())
            estado->setCurrentIndex(states.at(i));
    }
}

QList<quint8> dlgConfigMacro::readSecureModeStates(QTreeWidget* tree) const
{
    QList<quint8> estados;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto* estado = qobject_cast<QComboBox*>(tree->itemWidget(tree->topLevelItem(i), 1));
        if (estado)
            estados.append(static_cast<quint8>(estado->currentIndex()));
    }
    return estados;
}

// Checking a validation unchecks and locks the others; unchecking it unlocks them all.
void dlgConfigMacro::onValidationItemChanged(QTreeWidgetItem* item, int column)
{
    if (column != 0 || validationGuard || !item)
        return;
    validationGuard = true;
    const bool exclusiva = item->checkState(0) == Qt::Checked;
    QTreeWidget* tree = ui->treeValidation;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* linha = tree->topLevelItem(i);
        if (linha != item && exclusiva) {
            linha->setCheckState(0, Qt::Unchecked);
            linha->setFlags(linha->flags() & ~Qt::ItemIsEnabled);
        } else {
            linha->setFlags(linha->flags() | Qt::ItemIsEnabled);
        }
    }
    validationGuard = false;
}

void dlgConfigMacro::writeValidations(const QByteArray& form)
{
    quint16 mascara = 0;
    QTreeWidget* tree = ui->treeValidation;
    for (int i = 0; i < 16 && i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->checkState(0) != Qt::Unchecked)
            mascara |= quint16(1u << i);
    }
    // A login field in the form asks for the login validation.
    if (form.contains("[L") || form.contains("[l"))
        mascara |= 16;
    macro->setValidations(mascara);
}

void dlgConfigMacro::writeAutomations()
{
    QList<quint8> ids;
    QTreeWidget* tree = ui->treeAutomation;
    for (int i = 0; i < tree->topLevelItemCount() && i < 255; ++i) {
        if (tree->topLevelItem(i)->checkState(0) != Qt::Unchecked)
            ids.append(static_cast<quint8>(i + 1));
    }
    macro->setAutomations(ids);
}

void dlgConfigMacro::writeSecureMode()
{
    // Without the page the states stored in the macro stay as they are.
    if (!secureModeEnabled)
        return;
    macro->setSecureSensors(readSecureModeStates(ui->treeSecureModeSensors));
    macro->setSecureActuators(readSecureModeStates(ui->treeSecureModeActuators));
}
