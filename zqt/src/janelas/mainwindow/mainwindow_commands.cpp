// Group and macro commands of the main window.
#include "mainwindow.h"

#include "core/anchorlimits.h"
#include "dialogs/dlggroup.h"
#include "dialogs/dlggroupdesc.h"
#include "dialogs/dlgnovamacro.h"
#include "formgrid/formtext.h"
#include "graph/graphwidget.h"
#include "graph/node.h"
#include "macrodialog/dlgconfigmacro.h"
#include "model/group.h"
#include "model/macro.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

namespace {

// Number of a new macro as the file keeps it (decimal, no leading zeros).
QString numberText(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? QString::number(n) : text;
}

// Shortcut of a new macro as the file keeps it; empty for none ("", "0", "00").
QString shortcutText(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok)
        return text;
    return n == 0 ? QString() : QString::number(n);
}

} // namespace

void MainWindow::setFileChoosers(FileChooser open, FileChooser save)
{
    if (open)
        openFileChooser = std::move(open);
    if (save)
        saveFileChooser = std::move(save);
}

bool MainWindow::createGroup(const QString& name, const QString& description)
{
    if (group) {
        graph->clear();
        delete group;
        group = nullptr;
    }
    group = new Group(name, description);
    group->setGraph(graph);
    return true;
}

void MainWindow::closeGroup()
{
    if (group) {
        graph->clear();
        delete group;
        group = nullptr;
    }
    updateGroupInfo();
    updateActions();
}

bool MainWindow::readsAsMcr(const QString& path) const
{
    return QFileInfo(path).suffix() == QLatin1String("mcr");
}

bool MainWindow::openGroupFile(const QString& path)
{
    closeGroup();
    createGroup(QString(), QString());
    const bool lido = readsAsMcr(path) ? group->readMcr(path) : group->readMcx(path, &timerOptions);
    if (lido) {
        updateGroupInfo();
        buildGraph();
        checkForbiddenChars();
        updateActions();
        reportCutRecord();
        return true;
    }
    QMessageBox box(QMessageBox::Critical, QString(), tr("Não foi possível abrir o arquivo ") + path,
                    QMessageBox::Ok);
    box.exec();
    // No half-read group stays behind: it would carry the path of the file that failed and a
    // later save would write over that file.
    closeGroup();
    return false;
}

void MainWindow::reportCutRecord()
{
    if (!group || group->getUnreadBytes() == 0)
        return;
    QMessageBox box(QMessageBox::Warning, tr("Atenção!"),
                    tr("O arquivo %1 termina no meio de uma macro: %2 bytes do fim não foram lidos.")
                        .arg(QDir::toNativeSeparators(group->getFilePath()))
                        .arg(group->getUnreadBytes()),
                    QMessageBox::Ok, this);
    box.setInformativeText(tr("Foram abertas só as macros completas (%1).").arg(group->macroCount()));
    box.exec();
}

bool MainWindow::confirmCutSave()
{
    if (!group || group->getUnreadBytes() == 0)
        return true;
    return askYesNo(tr("Atenção!"),
                    tr("O arquivo %1 termina no meio de uma macro: %2 bytes do fim não foram lidos.")
                        .arg(QDir::toNativeSeparators(group->getFilePath()))
                        .arg(group->getUnreadBytes()),
                    tr("Deseja salvar o grupo sem esses bytes?"));
}

void MainWindow::buildGraph()
{
    if (!group)
        return;
    const QList<Macro*> macros = group->getMacros();
    for (Macro* m : macros)
        graph->placeMacroNode(m);
    for (Macro* m : macros)
        addMacroLinks(m);
}

bool MainWindow::addMacroLinks(Macro* macro)
{
    const QStringList siglas = macro->getFlowSiglas();
    const QList<quint16> numeros = macro->getFlowNumbers();
    bool algum = false;
    for (int i = 0; i < siglas.size(); ++i) {
        if (numeros.value(i, 0) == 0)
            continue;
        graph->addEdge(macro->getSigla(), siglas.at(i));
        algum = true;
    }
    return algum;
}

bool MainWindow::updateMacroLinks(const QStringList& oldSiglas, Macro* macro)
{
    for (const QString& s : oldSiglas)
        graph->removeEdge(macro->getSigla(), s);
    const QStringList siglas = macro->getFlowSiglas();
    for (const QString& s : siglas)
        graph->addEdge(macro->getSigla(), s);
    return true;
}

void MainWindow::showFormatNotice()
{
    QMessageBox box(QMessageBox::Warning, QString(),
                    tr("Esta versão do Zqt irá salvar o arquivo no formato MCX. O arquivo original será mantido, "
                       "porém as alterações serão salvas no novo formato."),
                    QMessageBox::Ok);
    box.exec();
}

MainWindow::SaveAnswer MainWindow::maybeSave()
{
    if (!group || !group->isModified())
        return NoQuestion;

    QMessageBox box(QMessageBox::Warning, tr("Atenção!"),
                    tr("Ocorreram mudanças nas macros, deseja salvar\nestas alterações?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.button(QMessageBox::Save)->setText(tr("Salvar"));
    box.button(QMessageBox::Discard)->setText(tr("Descartar"));
    box.button(QMessageBox::Cancel)->setText(tr("Cancelar"));
    box.setEscapeButton(QMessageBox::Cancel);
    const int resposta = box.exec();

    if (resposta == QMessageBox::Discard)
        return Discard;
    if (resposta != QMessageBox::Save)
        return Cancel;

    if (!isMacroFormValid())
        return Cancel;
    if (readsAsMcr(group->getFilePath())) {
        showFormatNotice();
        return saveAsSteps() ? Save : Cancel;
    }
    // A group never saved has no file to write to: it goes through save as.
    if (group->getFilePath().isEmpty())
        return saveNeverSaved() ? Save : Cancel;
    // Links keep the numbers of the macros they name, as the save command writes them.
    group->renumberFlows();
    if (!group->save()) {
        reportSaveFailure(group->getFilePath());
        return Cancel;
    }
    return Save;
}

bool MainWindow::saveNeverSaved()
{
    if (isUnnamed())
        return saveAsSteps();
    return saveGroupFileAs(group->getName());
}

void MainWindow::reportSaveFailure(const QString& path)
{
    QMessageBox box(QMessageBox::Warning, tr("Erro!"),
                    tr("Não foi possível salvar o arquivo ") + QDir::toNativeSeparators(path), QMessageBox::Ok,
                    this);
    box.exec();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (maybeSave() == Cancel) {
        event->ignore();
        return;
    }
    writeSettings();
    event->accept();
}

void MainWindow::on_actionNewGroup_triggered()
{
    if (group && group->isModified() && maybeSave() == Cancel)
        return;
    dlgGroup dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    createGroup(dlg.groupName(), dlg.groupDescription());
    updateGroupInfo();
}

void MainWindow::on_actionLoadGroup_triggered()
{
    if (maybeSave() == Cancel)
        return;
    const QString titulo = tr("Abrir grupo de macros");
    const QString filtro = tr("Todos arquivos de seq. de macros (*.mcx *.mcr);;Arquivos de seq. de macros (*.mcx);;"
                              "Arquivos de seq. de macros versão antiga (*.mcr)");
    const QString arquivo = openFileChooser ? openFileChooser(this, titulo, lastDir(), filtro)
                                            : QFileDialog::getOpenFileName(this, titulo, lastDir(), filtro);
    if (arquivo.isEmpty())
        return;
    openGroupFile(arquivo);
    storeLastDir(arquivo);
}

bool MainWindow::isUnnamed() const
{
    return group->getFilePath().isEmpty()
        && (group->getName().isEmpty() || group->getName() == QLatin1String("Sem nome"));
}

void MainWindow::on_actionSaveGroup_triggered()
{
    if (!group)
        return;
    QString sigla;
    if (group->findAnchorSequence(sigla)) {
        Group::checkAnchorSequence(sigla);
        return;
    }
    if (!isMacroFormValid())
        return;
    group->renumberFlows();

    if (isUnnamed()) {
        on_actionSaveGroupAs_triggered();
    } else if (group->getFilePath().isEmpty()) {
        saveGroupFileAs(group->getName());
    } else if (readsAsMcr(group->getFilePath())) {
        showFormatNotice();
        on_actionSaveGroupAs_triggered();
    } else {
        if (group->save())
            group->setModified(false);
        else
            reportSaveFailure(group->getFilePath());
        updateGroupInfo();
    }
    updateActions();
}

void MainWindow::on_actionSaveGroupAs_triggered()
{
    saveAsSteps();
}

bool MainWindow::saveAsSteps()
{
    if (!group)
        return false;
    // A group read from a cut file is written only when the operator accepts the loss.
    if (!confirmCutSave())
        return false;
    QString sigla;
    if (group->findAnchorSequence(sigla)) {
        Group::checkAnchorSequence(sigla);
        return false;
    }
    if (!isMacroFormValid())
        return false;

    dlgGroup dlg(this);
    dlg.setGroupName(group->getName().trimmed());
    dlg.setGroupDescription(group->getDescription().trimmed());
    if (dlg.exec() != QDialog::Accepted)
        return false;
    group->setName(dlg.groupName());
    group->setDescription(dlg.groupDescription());
    group->creationDateText = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));

    const bool gravou = saveGroupFileAs(dlg.groupName());
    updateGroupInfo();
    return gravou;
}

bool MainWindow::saveGroupFileAs(const QString& name)
{
    // The name comes from the group (a file, maybe): it names a file, never a folder.
    QString nomeArquivo = name;
    static const QRegularExpression separadores(QStringLiteral("[/\\\\\\x00-\\x1f]"));
    nomeArquivo.replace(separadores, QStringLiteral("_"));
    const QString proposto = lastDir() + QLatin1Char('/') + nomeArquivo + QLatin1Char('.') + QStringLiteral("mcx");
    const QString titulo = tr("Salvar como");
    const QString filtro = tr("Arquivos de seq. de macros (*.%1)").arg(QStringLiteral("mcx"));
    QString arquivo = saveFileChooser ? saveFileChooser(this, titulo, proposto, filtro)
                                      : QFileDialog::getSaveFileName(this, titulo, proposto, filtro);
    if (arquivo.isEmpty())
        return false;
    // The old record layout is read only: a name ending in .mcr is saved as .mcx beside it,
    // and a file already there is replaced only when the operator says so.
    if (readsAsMcr(arquivo)) {
        showFormatNotice();
        arquivo.chop(3);
        arquivo += QStringLiteral("mcx");
        if (QFileInfo::exists(arquivo) && !confirmReplace(arquivo))
            return false;
    }
    storeLastDir(arquivo);
    const bool ok = group->saveAs(arquivo);
    if (ok) {
        group->setUnreadBytes(0);
        group->setFilePath(arquivo);
        updateActions();
    } else {
        reportSaveFailure(arquivo);
    }
    return ok;
}

bool MainWindow::confirmReplace(const QString& path)
{
    return askYesNo(tr("Atenção!"), tr("O arquivo %1 já existe.").arg(QDir::toNativeSeparators(path)),
                    tr("Deseja substituí-lo?"));
}

void MainWindow::on_actionCloseGroup_triggered()
{
    if (!group)
        return;
    if (maybeSave() != Cancel)
        closeGroup();
}

void MainWindow::on_actionNewMacro_triggered()
{
    if (!group && !createGroup(QString(), QString()))
        return;

    dlgNovaMacro dlg;
    connect(&dlg, &dlgNovaMacro::check, this, &MainWindow::checkNewMacro);
    if (dlg.exec() != QDialog::Accepted)
        return;

    QString shortcut = shortcutText(dlg.macroShortcut());
    if (shortcut.isEmpty())
        shortcut = QStringLiteral("0");
    auto* macro = new Macro(numberText(dlg.macroNumber()), dlg.macroName(), shortcut, dlg.macroSigla(),
                            dlg.macroType(), dlg.isInformation());
    macro->setAnchorRadius(static_cast<quint16>(AnchorLimits::instance().defaultRadius()));
    graph->addMacroNode(macro);
    group->addMacro(macro);
    updateActions();
}

void MainWindow::checkNewMacro(QString number, QString shortcut, QString sigla)
{
    auto* dlg = qobject_cast<dlgNovaMacro*>(sender());
    if (!dlg || !group)
        return;
    // The file keeps numbers and shortcuts as numbers: "07" is number 7.
    const QString atalho = shortcutText(shortcut);
    if (group->findMacroById(numberText(number)))
        dlg->showNumberExists();
    else if (!atalho.isEmpty() && group->findMacroByShortcut(atalho))
        dlg->showShortcutExists();
    else if (group->findMacroBySigla(sigla))
        dlg->showSiglaExists();
    else
        dlg->finishCheck(true);
}

void MainWindow::editMacro(QString number)
{
    if (!group)
        return;
    // Numbers may repeat in a file: the box that was opened names its own macro.
    Macro* macro = nullptr;
    if (const Node* node = graph->getCurrentNode()) {
        if (node->getMacro() && node->getMacro()->getId() == number && group->getMacros().contains(node->getMacro()))
            macro = node->getMacro();
    }
    if (!macro)
        macro = group->findMacroById(number);
    if (!macro)
        return;
    const QStringList antigas = macro->getFlowSiglas();
    const QString siglaAntiga = macro->getSigla();
    const QString numeroAntigo = macro->getId();
    dlgConfigMacro dlg(group, macro, &violationOptions, &timerOptions, &anchorOptions, &reactionOptions,
                       &automationOptions, &validationOptions, &secureSensorOptions, &secureActuatorOptions,
                       validationEnabled, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    graph->updateCurrentNode(dlg.getNumber(), dlg.getName(), dlg.getSigla(), static_cast<eType>(dlg.getType()));
    updateMacroLinks(antigas, macro);
    followRenamedSigla(siglaAntiga, numeroAntigo, macro);
    graph->viewport()->update();
    group->setModified(true);
    updateActions();
}

// Links of the other macros name the macro by sigla: they follow a renamed macro, as its
// arrows in the graph do, so that the file keeps them.
void MainWindow::followRenamedSigla(const QString& oldSigla, const QString& oldNumber, const Macro* macro)
{
    if (oldSigla.isEmpty() || oldSigla == macro->getSigla())
        return;
    // Another macro still answers to the old sigla (siglas repeated in the file): only the links
    // that hold this macro's number are this macro's.
    const bool repetida = group->findMacroBySigla(oldSigla) != nullptr;
    bool numeroOk = false;
    const quint16 numero = oldNumber.toUShort(&numeroOk);
    if (repetida && !numeroOk)
        return;
    const QList<Macro*> macros = group->getMacros();
    for (Macro* m : macros) {
        if (m == macro)
            continue;
        QStringList siglas = m->getFlowSiglas();
        const QList<quint16> numeros = m->getFlowNumbers();
        bool mudou = false;
        for (int i = 0; i < siglas.size(); ++i) {
            if (siglas.at(i) == oldSigla && (!repetida || numeros.value(i) == numero)) {
                siglas[i] = macro->getSigla();
                mudou = true;
            }
        }
        if (mudou)
            m->setFlowSiglas(siglas);
    }
}

void MainWindow::on_actionDelete_triggered()
{
    if (group)
        group->deleteSelectedNodes();
}

void MainWindow::graphDeletedItem(QString sigla)
{
    if (!group)
        return;
    // The box leaves the graph's list before it goes: with siglas repeated, the macro that
    // lost its box is the one deleted.
    const QList<Macro*> macros = group->getMacros();
    for (Macro* m : macros) {
        if (m->getSigla() == sigla && !graph->findNode(m)) {
            delete group->removeMacro(m);
            return;
        }
    }
    delete group->removeMacroBySigla(sigla);
}

void MainWindow::on_lstMacroInfos_clicked(const QModelIndex&)
{
    if (!group)
        return;
    dlgGroupDesc dlg(this, group->getDescription());
    connect(&dlg, &dlgGroupDesc::newDescription, this, [this](const QString& text) {
        if (!group)
            return;
        group->setDescription(text);
        updateGroupInfo();
    });
    dlg.exec();
}

bool MainWindow::isMacroFormValid()
{
    const bool semProibidos = checkForbiddenChars();
    if (!group)
        return semProibidos;

    int ruins = 0;
    QString detalhe;
    const QList<Macro*> macros = group->getMacros();
    for (const Macro* m : macros) {
        const QByteArray form = m->getForm();
        const int linha = checkFormTags(form.constData(), form.size());
        if (linha > 0) {
            ++ruins;
            detalhe = QStringLiteral("\n%1 - %2").arg(linha).arg(m->getName());
        }
    }
    if (ruins == 0)
        return semProibidos;

    QMessageBox::warning(this, tr("Erro!"), tr("Arquivo inválido, necessário ajuste da tag na linha") + detalhe,
                         QMessageBox::Ok);
    return false;
}

void MainWindow::collectForbiddenChars(QStringList& macroEntries, QStringList& characters) const
{
    if (!group)
        return;
    const QList<Macro*> macros = group->getMacros();
    for (const Macro* m : macros) {
        QByteArray bytes = m->getForm() + m->getConfirmation();
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        const QString texto = QString::fromUtf8(bytes);

        QStringList daMacro;
        QRegularExpressionMatchIterator it = forbiddenCharsPattern().globalMatch(texto);
        while (it.hasNext()) {
            const QString c = it.next().captured(0);
            if (!daMacro.contains(c))
                daMacro.append(c);
        }
        if (daMacro.isEmpty())
            continue;
        for (const QString& c : qAsConst(daMacro)) {
            if (!characters.contains(c))
                characters.append(c);
        }
        macroEntries.append(m->getName() + QStringLiteral(" ( ") + daMacro.join(QStringLiteral(" ,  "))
                            + QStringLiteral(" )"));
    }
}

bool MainWindow::checkForbiddenChars()
{
    if (!group)
        return true;
    QStringList entradas;
    QStringList caracteres;
    collectForbiddenChars(entradas, caracteres);
    if (entradas.isEmpty())
        return true;

    const QString texto = tr("Foram encontrados os seguintes caracteres não autorizados:") + QStringLiteral("\n\n")
        + caracteres.join(QStringLiteral(", ")) + QStringLiteral("\n\n") + tr("nas seguintes macros:")
        + QStringLiteral("\n\n") + entradas.join(QLatin1Char('\n'));
    if (!askYesNo(tr("Caracteres Incompatíveis"), texto, tr("Deseja realizar a correção automática?")))
        return false;

    const QList<Macro*> macros = group->getMacros();
    for (Macro* m : macros) {
        QByteArray form = m->getForm();
        replaceForbiddenChars(form.data(), form.size());
        m->setForm(form);
        QByteArray confirmacao = m->getConfirmation();
        replaceForbiddenChars(confirmacao.data(), confirmacao.size());
        m->setConfirmation(confirmacao);
    }
    // The corrected texts are a change of the group: saved by "Salvar grupo", asked about on closing.
    group->setModified(true);
    updateActions();
    QMessageBox::information(this, tr("Sucesso"), tr("Ajustes concluídos com sucesso"), QMessageBox::Ok);
    return true;
}

bool MainWindow::askYesNo(const QString& title, const QString& text, const QString& informativeText)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No);
    box.setInformativeText(informativeText);
    box.button(QMessageBox::Yes)->setText(tr("Sim"));
    box.button(QMessageBox::Yes)->setIcon(QIcon(QStringLiteral(":/png/ok.png")));
    box.button(QMessageBox::No)->setText(tr("Não"));
    box.button(QMessageBox::No)->setIcon(QIcon(QStringLiteral(":/png/delete.png")));
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
