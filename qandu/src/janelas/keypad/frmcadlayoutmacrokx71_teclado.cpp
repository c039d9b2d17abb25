// The emulated Kx71 keypad of the layout editor: F and Ir keys, Esc, BACK, roots, the
// macro chooser and the properties of each macro in the layout.
#include "keypad/frmcadlayoutmacrokx71.h"

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "widgets/valorguardado.h"

namespace {

constexpr uint8_t POS_PROPRIEDADES = 255;
constexpr int TECLAS_USAVEIS = 7;
constexpr int POS_RAIZ_OCULTA = 11;

enum Tipo : uint8_t { Comum = 0, Principal = 1, Oculta = 2 };

} // namespace

void frmCadLayoutMacroKx71::limparTeclado()
{
    for (int i = 0; i < TECLAS_USAVEIS; ++i) {
        teclasF[i]->setText(QStringLiteral("F&%1").arg(i));
        teclasF[i]->setEnabled(edicaoLivre());
        teclasIr[i]->setEnabled(false);
    }
    const char* fixos[] = {"SRV", "MSG", "TXT"};
    for (int i = TECLAS_USAVEIS; i < 10; ++i) {
        teclasF[i]->setText(QLatin1String(fixos[i - TECLAS_USAVEIS]));
        teclasF[i]->setEnabled(false);
    }
}

// While the wait lasts the keys and the macro's properties are unusable; when it ends the
// free keys come back as the lock allows, the others with the next macro shown.
void frmCadLayoutMacroKx71::aplicarEspera()
{
    const bool aguardando = aguardandoDetalhe();
    for (int i = 0; i < TECLAS_USAVEIS; ++i) {
        teclasF[i]->setEnabled(edicaoLivre());
        if (aguardando)
            teclasIr[i]->setEnabled(false);
    }
    if (aguardando)
        for (QWidget* w : std::initializer_list<QWidget*>{btnBack, btnLimparMacro, chkEnviarTela, cmbProximaMacro})
            w->setEnabled(false);
    aplicarTrava();
}

void frmCadLayoutMacroKx71::carregarMacro(dadosMacroKx71 macro)
{
    limparTeclado();
    const uint32_t inicial = conf->getMacroKx71Inicial().getMtkxoid();
    const bool comum = macro.getMtkxoid() != 0 && macro.getMtkxoid() != inicial;
    btnLimparMacro->setEnabled(comum);
    btnBack->setEnabled(comum);
    chkEnviarTela->setEnabled(comum);
    if (!comum)
        chkEnviarTela->setChecked(false);
    btnAdicionar->setEnabled(!comum);
    cmbProximaMacro->setEnabled(comum);
    aplicarTrava();

    mtkxoidatual = macro.getMtkxoid();
    macroMostrada = true;
    txtMacroFinal->setCurrentFont(QFont(QStringLiteral("Courier"), 10));
    txtMacroFinal->setPlainText(macro.getMtkxmacro());
    lblNomeMacroAtual->setText(macro.getMtkxnome());

    const dadosLayoutKx71Menu p = conf->getLayoutKx71Menu(ltkxoidAtual, mtkxoidatual, POS_PROPRIEDADES);
    chkEnviarTela->setChecked(p.getEnviar() == 1);
    ledtAtalho->clear();
    if (p.getTipo() == Principal || p.getTipo() == Oculta) {
        btnLimparMacro->setEnabled(false);
        btnBack->setEnabled(false);
    }
    if (p.getAtalho() != 0)
        ledtAtalho->setText(QString::number(p.getAtalho()));

    preencherCmbProximaMacro();
    carregarMenus(conf->getLayoutKx71(ltkxoidAtual), mtkxoidatual);
    cmbProximaMacro->setCurrentIndex(0);
    for (int i = 1; i < cmbProximaMacro->count(); ++i)
        if (cmbProximaMacro->itemData(i).toUInt() == p.getProx_default()) {
            cmbProximaMacro->setCurrentIndex(i);
            break;
        }
}

void frmCadLayoutMacroKx71::carregarMenus(dadosLayoutKx71 layout, uint32_t mtkxoid)
{
    if (layout.menus.isEmpty())
        return;
    mtkxoidatual = mtkxoid;
    limparTeclado();
    lstAtalhos.clear();
    for (const dadosLayoutKx71Menu& m : qAsConst(layout.menus)) {
        if (m.getAtalho() != 0 && !lstAtalhos.contains(m.getAtalho()))
            lstAtalhos << m.getAtalho();
        if (m.getLttmmtkxoid() == mtkxoid && m.getTipo() == Comum && m.getLttmpos() < 10) {
            teclasF[m.getLttmpos()]->setText(m.getLttmnome());
            if (m.getLttmpos() < TECLAS_USAVEIS)
                teclasIr[m.getLttmpos()]->setEnabled(edicaoLivre());
            btnLimparMacro->setEnabled(false);
        }
    }
}

QList<dadosLayoutKx71Menu> frmCadLayoutMacroKx71::listarMenusUsados()
{
    lstMenusUsados.clear();
    for (uint8_t pos = 0; pos < 10; ++pos) {
        const dadosLayoutKx71Menu m = conf->getLayoutKx71Menu(ltkxoidAtual, mtkxoidatual, pos);
        if (m.getLttmmtkxoidprox() != 0)
            lstMenusUsados << m;
    }
    for (const dadosLayoutKx71Menu& m : conf->getLayoutKx71(ltkxoidAtual).menus)
        if (m.getTipo() == Oculta)
            lstMenusUsados << m;
    return lstMenusUsados;
}

void frmCadLayoutMacroKx71::preencherCmbProximaMacro()
{
    if (!conf)
        return;
    const QList<dadosLayoutKx71Menu> usados = listarMenusUsados();
    uint32_t lembrado = 0;
    if (cmbProximaMacro->currentIndex() > 0)
        lembrado = cmbProximaMacro->currentData().toUInt();
    cmbProximaMacro->clear();
    cmbProximaMacro->addItem(tr("Nenhuma"));
    for (const QStringList& macro : qAsConst(lstMacros)) {
        const uint32_t id = macro.value(0).toUInt();
        bool usado = false;
        for (const dadosLayoutKx71Menu& u : usados)
            usado = usado || u.getLttmmtkxoidprox() == id || (u.getTipo() == Oculta && u.getLttmmtkxoid() == id);
        if (usado)
            cmbProximaMacro->addItem(macro.value(1), QVariant::fromValue(uint(id)));
    }
    cmbProximaMacro->setCurrentIndex(0);
    if (lembrado != 0) {
        const int i = cmbProximaMacro->findData(QVariant::fromValue(uint(lembrado)));
        if (i >= 1)
            cmbProximaMacro->setCurrentIndex(i);
    }
}

void frmCadLayoutMacroKx71::preencherLstwRaizes(QList<dadosLayoutKx71Menu> menus)
{
    lstwRaizes->clear();
    for (const dadosLayoutKx71Menu& m : qAsConst(menus))
        if (m.getTipo() == Principal && !m.getLttmnome().simplified().isEmpty()) {
            lstwRaizes->addItem(m.getLttmnome().simplified());
            break;
        }
    for (const dadosLayoutKx71Menu& m : qAsConst(menus))
        if (m.getTipo() == Oculta && !m.getLttmnome().simplified().isEmpty())
            lstwRaizes->addItem(m.getLttmnome().simplified());
    lstwRaizes->setCurrentRow(0);
}

// ---------------------------------------------------------------- keys

void frmCadLayoutMacroKx71::selecionaMacro(int pos)
{
    if (!lista->currentItem())
        return;
    ltkxoidAtual = idDe(lista->currentItem());
    dadosLayoutKx71Menu menu;
    if (mtkxoidatual != 0) {
        menu = conf->getLayoutKx71Menu(ltkxoidAtual, mtkxoidatual, uint8_t(pos));
        if (!menu.getLttmnome().simplified().isEmpty())
            teclasF[pos]->setText(menu.getLttmnome());
    }
    escolherMacro(pos, menu, listarMenusUsados(), ltkxoidAtual);
    carregarMacro(conf->getMacroKx71(mtkxoidatual));
}

void frmCadLayoutMacroKx71::irParaMacro(uint8_t pos)
{
    teclaAtual = pos;
    if (!lista->currentItem() || mtkxoidatual == 0)
        return;
    salvarMacro();
    const dadosLayoutKx71Menu menu = conf->getLayoutKx71Menu(ltkxoidAtual, mtkxoidatual, pos);
    if (menu.getLttmmtkxoidprox() == 0)
        return;
    lstmtkx << conf->getMacroKx71(mtkxoidatual);
    lstTeclasHistorico << pos;
    const dadosMacroKx71 proxima = conf->getMacroKx71(menu.getLttmmtkxoidprox());
    mtkxoidIr = proxima.getMtkxoid();
    carregarMacro(proxima);
}

void frmCadLayoutMacroKx71::on_btnBack_clicked()
{
    if (lstmtkx.isEmpty())
        return;
    lstTeclasHistorico.removeLast();
    carregarMacro(lstmtkx.takeLast());
}

void frmCadLayoutMacroKx71::on_btnEsc_clicked()
{
    lstmtkx.clear();
    lstTeclasHistorico.clear();
    ledtNome->setText(conf->getLayoutKx71(ltkxoidAtual).getLtkxnome());
    carregarMacro(conf->getMacroKx71Inicial());
}

void frmCadLayoutMacroKx71::on_btnLimparMacro_clicked()
{
    if (lstmtkx.isEmpty())
        return;
    // The key of the parent that leads to the shown macro, taken before the question: a
    // detail answer may load the editor anew while it is open.
    const uint8_t pos = lstTeclasHistorico.last();
    const dadosMacroKx71 pai = lstmtkx.last();
    const uint32_t ltkxoid = ltkxoidAtual;
    const uint32_t mtkxoid = mtkxoidatual;
    const int profundidade = lstmtkx.size();
    QString tecla = conf->getLayoutKx71Menu(ltkxoid, pai.getMtkxoid(), pos).getLttmnome();
    if (tecla.isEmpty())
        tecla = teclasF[pos]->text();
    if (!perguntar(tr("Deseja mesmo excluir este a macro associado ao botão ") + tecla + QLatin1Char('?')))
        return;
    if (!conf->remLayoutKx71MacroMenu(ltkxoid, mtkxoid, pos, pai.getMtkxoid())) {
        erro(tr("Não foi possível limpar a macro associada ao botão ") + tecla);
        return;
    }
    // Back to the parent only while the editor still shows the macro the key led to.
    if (ltkxoidAtual != ltkxoid || mtkxoidatual != mtkxoid || lstmtkx.size() != profundidade)
        return;
    lstmtkx.removeLast();
    lstTeclasHistorico.removeLast();
    carregarMacro(pai);
}

// ---------------------------------------------------------------- chooser

void frmCadLayoutMacroKx71::escolherMacro(int pos, const dadosLayoutKx71Menu& menu,
                                          const QList<dadosLayoutKx71Menu>& usados, uint32_t ltkxoid)
{
    const bool oculta = pos > 10;
    QDialog d(this);
    d.setObjectName(QStringLiteral("dlgEscolherMacroKx71"));
    d.setWindowTitle(tr("Macro Kx71"));
    auto* v = new QVBoxLayout(&d);
    auto* macros = new QListWidget(&d);
    macros->setObjectName(QStringLiteral("lstwMacros"));
    v->addWidget(macros);
    auto* linhaTitulo = new QHBoxLayout;
    linhaTitulo->addWidget(new QLabel(tr("Título: "), &d));
    auto* titulo = new QLineEdit(&d);
    titulo->setObjectName(QStringLiteral("ledtTitulo"));
    linhaTitulo->addWidget(titulo);
    v->addLayout(linhaTitulo);
    auto* botoes = new QHBoxLayout;
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &d);
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), &d);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    v->addLayout(botoes);
    connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, &d, &QDialog::reject);

    // The key's stored title, shown whole and kept as stored while left alone; titles made
    // here take three characters.
    QString guardado;
    if (oculta) {
        titulo->setText(tr("Oculta"));
    } else {
        titulo->setMaxLength(3);
        if (!menu.getLttmnome().simplified().isEmpty())
            guardado = menu.getLttmnome();
        mostrarNomeGuardado(titulo, guardado.isEmpty() ? teclasF[pos]->text().remove(QLatin1Char('&')) : guardado);
    }

    const uint32_t alvo = menu.getLttmmtkxoidprox();
    uint32_t anterior = 0;
    for (const QStringList& macro : qAsConst(lstMacros)) {
        const uint32_t id = macro.value(0).toUInt();
        bool fora = macro.value(5).toUInt() != 0 || (id == mtkxoidIr && id != alvo);
        for (const dadosLayoutKx71Menu& u : usados)
            fora = fora || (u.getLttmmtkxoidprox() == id && id != alvo)
                   || (u.getTipo() == Oculta && u.getLttmmtkxoid() == id);
        if (fora)
            continue;
        auto* item = new QListWidgetItem(macro.value(1), macros);
        item->setData(Qt::UserRole, QVariant::fromValue(uint(id)));
        if (id == alvo && alvo != 0) {
            macros->setCurrentItem(item);
            anterior = id;
        }
    }

    // The macro whose key this is, taken before the dialog: a detail answer may load the
    // editor anew while it is open.
    const uint32_t dono = mtkxoidatual;
    if (d.exec() != QDialog::Accepted)
        return;
    const bool mostrado = ltkxoidAtual == ltkxoid && mtkxoidatual == dono;
    if (anterior != 0 && cmbProximaMacro->currentIndex() > 0 && cmbProximaMacro->currentData().toUInt() == anterior) {
        erro(tr("Não é possível alterar uma macro que esta sendo usada como próxima macro!"));
        return;
    }
    const QString nome = nomeGuardado(titulo->text(), guardado);
    if (nome.isEmpty()) {
        erro(tr("Digite o nome da função. (Até três caracteres)"));
        return;
    }
    QListWidgetItem* escolhida = macros->currentItem();
    if (!escolhida) {
        erro(tr("Escolha uma macro."));
        return;
    }
    const uint32_t id = escolhida->data(Qt::UserRole).toUInt();
    if (oculta) {
        if (!lstwRaizes->findItems(nome, Qt::MatchExactly).isEmpty()) {
            erro(tr("Nome da função existente."));
            return;
        }
        conf->insLayoutKx71Menu(ltkxoid, id, nome, POS_PROPRIEDADES, 0, 0, Oculta, 0, 1);
        if (ltkxoidAtual == ltkxoid)
            lstwRaizes->addItem(nome);
        return;
    }
    if (mostrado) {
        teclasF[pos]->setText(nome);
        if (pos < TECLAS_USAVEIS)
            teclasIr[pos]->setEnabled(true);
    }
    if (anterior != 0 && anterior != id)
        conf->remLayoutKx71MacroMenu(ltkxoid, anterior, 0, 0);
    conf->insLayoutKx71Menu(ltkxoid, dono, nome, uint8_t(pos), id, 0, Comum, 0, 0);
    conf->insLayoutKx71Menu(ltkxoid, id, QString(), POS_PROPRIEDADES, 0, 0, Comum, 0, 1);
}

// ---------------------------------------------------------------- roots

void frmCadLayoutMacroKx71::on_btnAdicionarRaiz_clicked()
{
    if (!lista->currentItem())
        return;
    ltkxoidAtual = idDe(lista->currentItem());
    escolherMacro(POS_RAIZ_OCULTA, dadosLayoutKx71Menu(), listarMenusUsados(), ltkxoidAtual);
}

uint32_t frmCadLayoutMacroKx71::macroDaRaiz(const dadosLayoutKx71& layout, const QString& texto) const
{
    uint32_t macro = 0;
    for (const dadosLayoutKx71Menu& m : layout.menus)
        if ((m.getTipo() == Principal || m.getTipo() == Oculta) && m.getLttmnome() == texto)
            macro = m.getLttmmtkxoid();
    return macro;
}

void frmCadLayoutMacroKx71::on_btnRemoverRaiz_clicked()
{
    const int linha = lstwRaizes->currentRow();
    if (linha <= 0 || linha >= lstwRaizes->count())
        return;
    // The root and its layout are taken before the question: a detail answer may fill the
    // roots anew while it is open.
    const QString raiz = lstwRaizes->item(linha)->text();
    const uint32_t ltkxoid = ltkxoidAtual;
    const uint32_t macro = macroDaRaiz(conf->getLayoutKx71(ltkxoid), raiz);
    if (!perguntar(tr("Tem certeza que deseja remover a raiz selecionada?")))
        return;
    conf->remLayoutKx71MacroMenu(ltkxoid, macro, 0, 0);
    if (ltkxoidAtual != ltkxoid)
        return;
    // Row 0 is the main root, never removed here.
    for (int i = lstwRaizes->count() - 1; i > 0; --i)
        if (lstwRaizes->item(i)->text() == raiz) {
            // Leaving the current root saves nothing of the root that goes.
            removendoRaiz = i == lstwRaizes->currentRow();
            delete lstwRaizes->takeItem(i);
            return;
        }
}

void frmCadLayoutMacroKx71::on_lstwRaizes_currentRowChanged(int currentRow)
{
    btnRemoverRaiz->setEnabled(currentRow != 0);
    if (currentRow < 0)
        return;
    if (!removendoRaiz)
        salvarMacro();
    limparTeclado();
    const dadosLayoutKx71 layout = conf->getLayoutKx71(ltkxoidAtual);
    layoutTravado = layout.getLtkxtravado() != 0;
    const uint32_t macro = macroDaRaiz(layout, lstwRaizes->item(currentRow)->text());
    if (macro != 0)
        mtkxoidatual = macro;
    carregarMacro(conf->getMacroKx71(mtkxoidatual));
    salvarMacro();
    removendoRaiz = false;
}

// ---------------------------------------------------------------- properties

uint32_t frmCadLayoutMacroKx71::proximaEscolhida() const
{
    return cmbProximaMacro->currentIndex() > 0 ? cmbProximaMacro->currentData().toUInt() : 0;
}

void frmCadLayoutMacroKx71::salvarMacro()
{
    if (mtkxoidatual == 0 || !macroMostrada)
        return;
    const dadosLayoutKx71Menu p = conf->getLayoutKx71Menu(ltkxoidAtual, mtkxoidatual, POS_PROPRIEDADES);
    const uint16_t atalho = uint16_t(ledtAtalho->text().simplified().toUInt());
    const uint32_t proxima = proximaEscolhida();
    const uint8_t enviar = chkEnviarTela->isChecked() ? 1 : 0;
    if (mtkxoidatual == conf->getMacroKx71Inicial().getMtkxoid())
        chkEnviarTela->setChecked(false);
    conf->insLayoutKx71Menu(ltkxoidAtual, mtkxoidatual, p.getLttmnome(), POS_PROPRIEDADES, 0, atalho, p.getTipo(),
                            proxima, enviar);
}

int frmCadLayoutMacroKx71::guardaPropriedadesMacroAtual()
{
    if (ltkxoidAtual == 0)
        return 0;
    const uint32_t atalho = ledtAtalho->text().simplified().toUInt();
    if (atalho > 255) {
        erro(tr("Atalho inválido. Escolha entre 0 e 255."));
        ledtAtalho->setFocus();
        return -1;
    }
    if (!macroMostrada)
        return 0;
    const uint32_t proxima = proximaEscolhida();
    const uint8_t enviar = chkEnviarTela->isChecked() ? 1 : 0;
    const dadosLayoutKx71Menu p = conf->getLayoutKx71Menu(ltkxoidAtual, mtkxoidatual, POS_PROPRIEDADES);
    if (p.getTipo() == Oculta) {
        conf->insLayoutKx71Menu(ltkxoidAtual, mtkxoidatual, p.getLttmnome(), POS_PROPRIEDADES, 0, uint16_t(atalho),
                                Oculta, proxima, enviar);
    } else if (p.getTipo() == Comum) {
        if (!p.getLttmnome().isEmpty())
            conf->insLayoutKx71Menu(ltkxoidAtual, mtkxoidatual, p.getLttmnome(), uint8_t(p.getLttmmtkxoidprox() & 0xFF),
                                    0, 0, 0, 0, 0);
        conf->insLayoutKx71Menu(ltkxoidAtual, mtkxoidatual, QString(), POS_PROPRIEDADES, 0, uint16_t(atalho), Comum,
                                proxima, enviar);
    }
    return 0;
}

void frmCadLayoutMacroKx71::on_ledtAtalho_editingFinished()
{
    const QString texto = ledtAtalho->text().simplified();
    const uint16_t atalho = uint16_t(texto.toUInt());
    if (atalho == 0)
        return;
    // The shown macro's own shortcut is no duplicate.
    const uint16_t proprio =
        conf->getLayoutKx71Menu(ltkxoidAtual, mtkxoidatual, POS_PROPRIEDADES).getAtalho();
    if (atalho != proprio && lstAtalhos.contains(atalho)) {
        QMessageBox::critical(this, windowTitle(), tr("Atalho existente neste layout."), QMessageBox::Ok);
        ledtAtalho->clear();
    }
}
