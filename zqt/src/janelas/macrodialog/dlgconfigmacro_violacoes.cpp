// Violation page of the macro configuration dialog: violations, reactions, times and anchor radius.
#include "dlgconfigmacro.h"

#include "ui_dlgConfigMacro.h"

#include "core/anchorlimits.h"
#include "model/macro.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// Violations towed by a trailer take no alert or alarm reactions.
bool reactionBlocked(const QString& violation, const QString& reaction)
{
    static const QRegularExpression alerta(QStringLiteral("(Alert)|(Alarm)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return (violation.contains(QLatin1String("Bitrem")) || violation.contains(QLatin1String("Semi-trailer")))
        && alerta.match(reaction).hasMatch();
}

QString timeText(int minutes, int seconds)
{
    return QString::asprintf("%01d:%02d", minutes, seconds);
}

} // namespace

int dlgConfigMacro::timeFieldSeconds(const QString& text)
{
    const int minutos = text.section(QLatin1Char(':'), 0, 0).trimmed().toInt();
    const int segundos = text.section(QLatin1Char(':'), 1, 1).trimmed().toInt();
    return minutos * 60 + segundos;
}

// Row of the anchor violation of the option settings, -1 when the tree has none.
int dlgConfigMacro::anchorRow() const
{
    const int id = AnchorLimits::instance().anchorViolationId();
    return id >= 1 && id <= ui->treeViolation->topLevelItemCount() ? id - 1 : -1;
}

// Radius field of the first checked row that has one: the radius the macro takes.
QLineEdit* dlgConfigMacro::checkedRadiusField() const
{
    QTreeWidget* tree = ui->treeViolation;
    for (int i = 0; radiusColumn > 0 && i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        QLineEdit* campo = fieldAt(item, radiusColumn);
        if (campo && item->checkState(0) != Qt::Unchecked)
            return campo;
    }
    return nullptr;
}

QLineEdit* dlgConfigMacro::fieldAt(QTreeWidgetItem* item, int column) const
{
    if (!item || column <= 0)
        return nullptr;
    return qobject_cast<QLineEdit*>(ui->treeViolation->itemWidget(item, column));
}

void dlgConfigMacro::buildViolationTree()
{
    QTreeWidget* tree = ui->treeViolation;
    QStringList cabecalhos { tr("Item para análise") };
    timeColumn = 0;
    radiusColumn = 0;
    tree->setHeaderHidden(false);
    int proxima = 1;
    if (timersEnabled) {
        cabecalhos << tr("Tempo de análise (m:ss)");
        timeColumn = proxima++;
    }
    if (radiusEnabled) {
        cabecalhos << tr("Raio (m)");
        radiusColumn = proxima;
    }
    tree->setHeaderLabels(cabecalhos);
    tree->setColumnWidth(0, 350);
    tree->resizeColumnToContents(0);
    if (timeColumn > 0)
        tree->setColumnWidth(timeColumn, 120);
    if (radiusColumn > 0)
        tree->setColumnWidth(radiusColumn, 50);
    for (int c = 0; c < tree->columnCount(); ++c)
        tree->header()->setSectionResizeMode(c, QHeaderView::Stretch);

    if (!violationOptions)
        return;
    loadingViolations = true;
    for (int k = 0; k < violationOptions->size(); ++k) {
        const QString nome = violationOptions->at(k);
        const int n = k + 1;
        const int p = n <= 255 && macro ? macro->indexOfViolation(static_cast<quint8>(n)) : -1;
        auto* item = new QTreeWidgetItem(tree, QStringList(nome));

        const bool temporizada = timerOptions && k < timerOptions->size() && timerOptions->at(k) == QLatin1String("1");
        if (timersEnabled && temporizada) {
            auto* tempo = new QLineEdit(tree);
            tempo->setInputMask(QStringLiteral("9:99"));
            tempo->setMaxLength(4);
            connect(tempo, &QLineEdit::textChanged, this, &dlgConfigMacro::onTimeTextChanged);
            tree->setItemWidget(item, timeColumn, tempo);
            const quint16 t = p >= 0 ? macro->getViolationTime(static_cast<quint8>(p)) : 0;
            tempo->setText(t != 0 ? timeText(t / 60, t % 60) : QStringLiteral("0:00"));
        }
        // The anchor violations of the option settings take the macro's one radius.
        const bool ancora = anchorOptions && anchorOptions->contains(QString::number(n));
        if (radiusEnabled && ancora) {
            auto* raio = new QLineEdit(tree);
            raio->setInputMask(QStringLiteral("9999"));
            raio->setMaxLength(5);
            tree->setItemWidget(item, radiusColumn, raio);
            raio->setText(QString::number(macro ? macro->getAnchorRadius() : 0));
        }

        item->setCheckState(0, p >= 0 ? Qt::Checked : Qt::Unchecked);

        if (reactionOptions) {
            for (int j = 0; j < reactionOptions->size(); ++j) {
                const QString reacao = reactionOptions->at(j);
                auto* filho = new QTreeWidgetItem(item, QStringList(reacao));
                const bool marcada = p >= 0 && j < 8 && macro->hasReaction(static_cast<quint8>(p), static_cast<quint8>(j));
                if (reactionBlocked(nome, reacao)) {
                    filho->setCheckState(0, Qt::Unchecked);
                    filho->setFlags(filho->flags() & ~Qt::ItemIsEnabled);
                } else {
                    filho->setCheckState(0, marcada ? Qt::Checked : Qt::Unchecked);
                }
            }
        }
        item->setHidden(isReservedOption(nome));
    }
    loadingViolations = false;
    violationJustChecked = -1;
    limitLoadedViolations();
}

// A file may bring more violations than the page allows: the first ones are kept, with the
// warning of a check past the limit.
void dlgConfigMacro::limitLoadedViolations()
{
    QTreeWidget* tree = ui->treeViolation;
    QList<QTreeWidgetItem*> marcadas;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->checkState(0) == Qt::Checked)
            marcadas.append(tree->topLevelItem(i));
    }
    if (marcadas.size() <= maxViolations)
        return;
    showViolationLimit();
    for (int i = maxViolations; i < marcadas.size(); ++i)
        marcadas.at(i)->setCheckState(0, Qt::Unchecked);
}

void dlgConfigMacro::showViolationLimit()
{
    QMessageBox box(QMessageBox::Warning, QString(), tr("Apenas %1 violações são permitidas!").arg(maxViolations),
                    QMessageBox::Ok, this);
    box.exec();
}

void dlgConfigMacro::onViolationItemChanged(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const bool marcada = item->checkState(0) != Qt::Unchecked;
    if (!item->parent()) {
        const int row = ui->treeViolation->indexOfTopLevelItem(item);
        if (row >= 0 && row == anchorRow()) {
            anchorSelected = marcada;
            ui->edtShortcut->setEnabled(!marcada);
        }
        if (column == 0 && marcada && !loadingViolations)
            violationJustChecked = row;
    }
    for (const int c : { timeColumn, radiusColumn }) {
        if (QLineEdit* campo = fieldAt(item, c))
            campo->setEnabled(marcada);
    }
}

// Count limit, after every click and Space toggle: a check past the limit is undone.
void dlgConfigMacro::on_treeViolation_clicked(const QModelIndex& index)
{
    Q_UNUSED(index)
    const int row = violationJustChecked;
    violationJustChecked = -1;
    QTreeWidget* tree = ui->treeViolation;
    if (row < 0 || row >= tree->topLevelItemCount())
        return;
    int marcadas = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        marcadas += tree->topLevelItem(i)->checkState(0) == Qt::Checked;
    if (marcadas <= maxViolations)
        return;
    showViolationLimit();
    tree->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
}

void dlgConfigMacro::on_treeViolation_doubleClicked(const QModelIndex& index)
{
    Q_UNUSED(index)
}

void dlgConfigMacro::on_treeViolation_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    Q_UNUSED(current)
    Q_UNUSED(previous)
}

bool dlgConfigMacro::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == ui->treeViolation && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        QTreeWidgetItem* item = ui->treeViolation->currentItem();
        const Qt::ItemFlags precisa = Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
        if (item && (item->flags() & precisa) == precisa) {
            if (item->checkState(0) == Qt::Checked) {
                item->setCheckState(0, Qt::Unchecked);
            } else {
                item->setCheckState(0, Qt::Checked);
                emit ui->treeViolation->clicked(QModelIndex());
            }
        }
        return true;
    }
    return QDialog::eventFilter(obj, event);
}

void dlgConfigMacro::onTimeTextChanged(const QString& text)
{
    auto* campo = qobject_cast<QLineEdit*>(sender());
    if (!campo)
        return;
    const int total = timeFieldSeconds(text);
    const int minutos = text.section(QLatin1Char(':'), 0, 0).trimmed().toInt();
    const int segundos = text.section(QLatin1Char(':'), 1, 1).trimmed().toInt();
    if (total > maxViolationSeconds)
        campo->setText(timeText(maxViolationSeconds / 60, maxViolationSeconds % 60));
    else if (segundos > 59)
        campo->setText(timeText(minutos, 59));
}

bool dlgConfigMacro::checkAnchorRadius(QString& message)
{
    const int minimo = AnchorLimits::instance().minRadius();
    const int maximo = AnchorLimits::instance().maxRadius();
    const QLineEdit* campo = checkedRadiusField();
    if (!campo)
        return true;
    anchorRadius = campo->text().trimmed().toUShort();
    if (anchorRadius < minimo) {
        message = tr("O valor de 'Violação de Âncora'' é menor que o mínimo permitido (") + QString::number(minimo)
            + QStringLiteral(").");
        return false;
    }
    if (anchorRadius > maximo) {
        message = tr("O valor de 'Violação de Âncora' é maior que o máximo permitido (") + QString::number(maximo)
            + QStringLiteral(");");
        return false;
    }
    return true;
}

void dlgConfigMacro::writeViolations()
{
    QList<quint8> ids;
    QList<quint8> reacoes;
    QList<quint16> tempos;
    QTreeWidget* tree = ui->treeViolation;
    for (int i = 0; i < tree->topLevelItemCount() && i < 255; ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->checkState(0) == Qt::Unchecked)
            continue;
        ids.append(static_cast<quint8>(i + 1));
        const QLineEdit* tempo = timeColumn > 0 ? fieldAt(item, timeColumn) : nullptr;
        tempos.append(static_cast<quint16>(tempo ? timeFieldSeconds(tempo->text()) : 0));
        quint8 mascara = 0;
        for (int j = 0; j < item->childCount() && j < 8; ++j) {
            if (item->child(j)->checkState(0) != Qt::Unchecked)
                mascara |= quint8(1u << j);
        }
        reacoes.append(mascara);
    }
    macro->setViolationIds(ids);
    macro->setViolationReactions(reacoes);
    macro->setViolationTimes(tempos);
}
