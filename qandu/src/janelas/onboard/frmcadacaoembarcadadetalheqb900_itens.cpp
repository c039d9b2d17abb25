// Condition and action items of the Qb900 embedded actions: four fields each (code, type,
// value, flag), written from the editor's rows and widgets and read back into them.
#include "onboard/frmcadacaoembarcadadetalheqb900.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include <QSet>
#include <QTime>

#include <limits>

#include "state/cliconf.h"
#include "core/dadosareaymr.h"
#include "core/dadospontoreferencia.h"
#include "core/sdebug.h"
#include "widgets/sframeeventoitemacaoymr.h"
#include "widgets/textoregra.h"

namespace {

struct Item
{
    uint32_t codigo = 0;
    QString tipo;
    uint32_t valor = 0;
    uint32_t obrigatorio = 0;
};

uint32_t numero(const QString& token)
{
    bool ok = false;
    const uint32_t n = token.toUInt(&ok);
    return ok ? n : 0;
}

// The items of a text; none when its tokens are not a multiple of four.
// brutos: each item's four tokens as stored, for the rows that show and keep them.
QList<Item> lerItens(const QString& texto, QStringList* quartos = nullptr, QStringList* brutos = nullptr)
{
    if (texto.simplified().isEmpty())
        return {};
    const QStringList tokens = texto.simplified().split(QLatin1Char(' '));
    if (tokens.size() % 4 != 0)
        return {};
    QList<Item> itens;
    for (int i = 0; i < tokens.size(); i += 4) {
        itens << Item{numero(tokens.at(i)), tokens.at(i + 1), numero(tokens.at(i + 2)), numero(tokens.at(i + 3))};
        if (quartos)
            *quartos << tokens.at(i + 3);
        if (brutos)
            *brutos << tokens.mid(i, 4).join(QLatin1Char(' '));
    }
    return itens;
}

bool marcar(QComboBox* c, const QVariant& dado, bool comoNumero, int inicio = 0)
{
    for (int i = inicio; i < c->count(); ++i) {
        const QVariant d = c->itemData(i);
        if (comoNumero ? d.toString().toUInt() == dado.toUInt() : d == dado) {
            c->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void mostrarGuardado(QComboBox* c, uint32_t valor, const QVariant& dado)
{
    c->addItem(QString::number(valor), dado);
    c->setItemData(c->count() - 1, true, frmCadAcaoEmbarcadaDetalheQb900::PAPEL_GUARDADO);
    c->setCurrentIndex(c->count() - 1);
}

// A combo whose index is the value: a value past its entries shows as stored.
void marcarIndice(QComboBox* c, uint32_t valor)
{
    const int papel = frmCadAcaoEmbarcadaDetalheQb900::PAPEL_GUARDADO;
    if (valor < uint32_t(c->count()) && !c->itemData(int(valor), papel).toBool())
        c->setCurrentIndex(int(valor));
    else
        mostrarGuardado(c, valor, QVariant());
}

// A combo whose entries carry the value: one it does not list shows as stored.
void marcarDado(QComboBox* c, uint32_t valor)
{
    if (!marcar(c, valor, true))
        mostrarGuardado(c, valor, QVariant::fromValue(valor));
}

// The key of the widget that shows a condition or action item of this code and flag; empty
// when no widget shows it.
QString chaveCondicao(uint32_t codigo)
{
    if ((codigo >= 558 && codigo <= 562) || (codigo >= 655 && codigo <= 657))
        return QStringLiteral("558");   // the exclusive buttons write one item between them
    return QString::number(codigo);
}

QString chaveAcao(uint32_t codigo, uint32_t flag)
{
    if (codigo == 618 || codigo == 619)
        return flag >= 1 && flag <= 4 ? QStringLiteral("%1:%2").arg(codigo).arg(flag) : QString();
    return QString::number(codigo);
}

const char* const CHAVE_LINHA = "chaveItemGuardado";

} // namespace

QString frmCadAcaoEmbarcadaDetalheQb900::formatarItem(int codigo, const QString& tipo, int valor, int obrigatorio,
                                                      int extra)
{
    QString item = QString::number(codigo) + QLatin1Char(' ') + tipo + QLatin1Char(' ') + QString::number(valor)
                   + QLatin1Char(' ');
    if (extra != -1)
        item += QString::number(extra) + QLatin1Char(',');
    return item + QString::number(obrigatorio) + QLatin1Char(' ');
}

QComboBox* frmCadAcaoEmbarcadaDetalheQb900::comboItem(uint32_t codigo) const
{
    switch (codigo) {
    case 556: return cmbItemOperacao;
    case 571: return cmbItemDesengate;
    case 573: return cmbItemSensorPortaMotorista;
    case 572: return cmbItemSensorPortas;
    case 574: return cmbItemSensorPortaCarona;
    case 575: return cmbItemSensorBau;
    case 577: return cmbItemSensorBauTraseiro;
    case 586: return cmbItemTrava5Roda;
    case 576: return cmbItemSensorBauLateral;
    case 587: return cmbItemTravaBau;
    case 588: return cmbItemTravaBauLateral;
    case 589: return cmbItemTravaBauTraseiro;
    case 583: return cmbItemBloqueio;
    case 585: return cmbItemSirene;
    case 581: return cmbItemBuzzer;
    case 582: return cmbItemPisca;
    case 592: return cmbItemLimpador;
    case 594: return cmbItemFreioMotor;
    case 593: return cmbItemCaixaMarcha;
    case 595: return cmbItemSaida;
    case 603: return cmbItemMotorFuncionando;
    default: return nullptr;
    }
}

QComboBox* frmCadAcaoEmbarcadaDetalheQb900::comboAcao(uint32_t codigo) const
{
    switch (codigo) {
    case 626: return cmbAcaoDeltaTelemetria;
    case 627: return cmbAcaoUrbanoRodoviario;
    case 630: return cmbAcaoDesengate;
    case 632: return cmbAcaoSensorPortaMotorista;
    case 631: return cmbAcaoSensorPortas;
    case 633: return cmbAcaoSensorPortaCarona;
    case 634: return cmbAcaoSensorBau;
    case 636: return cmbAcaoSensorBauTraseiro;
    case 645: return cmbAcaoTrava5Roda;
    case 635: return cmbAcaoSensorBauLateral;
    case 646: return cmbAcaoTravaBau;
    case 647: return cmbAcaoBauLateral;
    case 648: return cmbAcaoTravaBauTraseiro;
    case 642: return cmbAcaoBloqueio;
    case 644: return cmbAcaoSirene;
    case 640: return cmbAcaoBuzzer;
    case 641: return cmbAcaoPisca;
    default: return nullptr;
    }
}

QAbstractButton* frmCadAcaoEmbarcadaDetalheQb900::botaoItem(uint32_t codigo) const
{
    switch (codigo) {
    case 558: return rbtnItemLogin;
    case 559: return rbtnItemLogoff;
    case 560: return rbtnItemManobra;
    case 561: return rbtnItemGestor;
    case 562: return rbtnItemCoacao;
    case 655: return rbtnItemLogado;
    case 656: return rbtnItemDeslogado;
    case 657: return rbtnItemRelogin;
    case 590: return chkItemFalhaPressaoOleo;
    case 597: return chkItemIgnicaoSemGiro;
    case 600: return chkItemExcessoRotacao;
    case 591: return chkItemEmbreagem;
    case 598: return chkItemExcessoMarchaLenta;
    case 601: return chkItemFalhaTempArref;
    case 596: return chkItemBanguela;
    case 599: return chkItemExcessoVelocidade;
    case 602: return chkItemTensaoAltenador;
    case 624: return chkAcaoZerarContadoresAcoes;
    case 625: return chkAcaoExecAcoesFinal;
    case 621: return chkAcaoLogoff;
    default: return nullptr;
    }
}

frmCadAcaoEmbarcadaDetalheQb900::Partes frmCadAcaoEmbarcadaDetalheQb900::partesCondicao()
{
    Partes t;
    auto parte = [&t](const QString& chave, const QString& itens) { t.append({chave, itens}); };
    auto codigo = [](uint32_t c) { return QString::number(c); };
    const QString K = QStringLiteral("K");
    const QString U = QStringLiteral("U");
    const QString Z = QStringLiteral("Z");
    const QString r = QStringLiteral("r");
    parte(codigo(556), cmbItemOperacao->currentIndex() != 0
                           ? formatarItem(556, QStringLiteral("@"), cmbItemOperacao->currentIndex(), 0)
                           : QString());
    parte(codigo(557), cmbItemIdentificacao->currentIndex() != 0
                           ? formatarItem(557, QStringLiteral("m"), cmbItemIdentificacao->currentData().toInt(), 0)
                           : QString());
    QString botoes;
    for (uint32_t c : {558u, 559u, 560u, 561u, 562u, 655u, 656u, 657u})
        if (botaoItem(c)->isChecked())
            botoes += formatarItem(int(c), K, 1, 0);
    parte(chaveCondicao(558), botoes);
    parte(codigo(565), spnItemHorimetro->value() != 0 ? formatarItem(565, U, spnItemHorimetro->value(), 0) : QString());
    // The box holds one decimal: tenths are rounded, so that 0.3 is never written as 2.
    const int decimos = qRound(dspntemOdometro->value() * 10.0);
    parte(codigo(566), decimos != 0 ? formatarItem(566, U, decimos, 0) : QString());
    const QTime meiaNoite(0, 0);
    parte(codigo(567), tedtItemHorarioInicial->time() != meiaNoite
                           ? formatarItem(567, U, meiaNoite.secsTo(tedtItemHorarioInicial->time()) / 60, 0)
                           : QString());
    parte(codigo(568), tedtItemHorarioFinal->time() != meiaNoite
                           ? formatarItem(568, U, meiaNoite.secsTo(tedtItemHorarioFinal->time()) / 60, 0)
                           : QString());
    parte(codigo(537), cmbItemLayout->currentIndex() > 0 && cmbItemMacro->currentIndex() > 0
                           ? formatarItem(537, QStringLiteral("m"), cmbItemMacro->currentData().toInt(),
                                          cmbItemLayout->currentData().toInt())
                           : QString());
    for (uint32_t c : {571u, 573u, 572u, 574u, 575u, 577u, 586u, 576u, 587u, 588u, 589u, 583u, 585u, 581u, 582u})
        parte(codigo(c), comboItem(c)->currentIndex() > 0 ? formatarItem(int(c), Z, comboItem(c)->currentIndex(), 0)
                                                           : QString());
    parte(codigo(553), cmbItemArea->currentIndex() != 0 && !ledtItemArea->text().simplified().isEmpty()
                           ? formatarItem(553, r, cmbItemArea->currentData().toInt(), int(idArea))
                           : QString());
    parte(codigo(554), cmbItemPontos->currentIndex() != 0 && !ledtItemPontos->text().simplified().isEmpty()
                           ? formatarItem(554, r, cmbItemPontos->currentData().toInt(), int(idPonto))
                           : QString());
    parte(codigo(555), cmbItemGrupoPontos->currentIndex() != 0 && !ledtItemGrupoPontos->text().simplified().isEmpty()
                           ? formatarItem(555, r, cmbItemGrupoPontos->currentData().toInt(), int(grupoPontos),
                                          int(idLayoutGrupoPontos))
                           : QString());
    for (uint32_t c : {590u, 597u, 600u, 591u, 598u, 601u, 596u, 599u, 602u})
        parte(codigo(c), botaoItem(c)->isChecked() ? formatarItem(int(c), K, 1, 0) : QString());
    for (uint32_t c : {592u, 594u, 593u, 595u, 603u})
        parte(codigo(c), comboItem(c)->currentIndex() > 0 ? formatarItem(int(c), Z, comboItem(c)->currentIndex(), 0)
                                                           : QString());
    return t;
}

frmCadAcaoEmbarcadaDetalheQb900::Partes frmCadAcaoEmbarcadaDetalheQb900::partesAcao()
{
    Partes t;
    auto parte = [&t](const QString& chave, const QString& itens) { t.append({chave, itens}); };
    auto codigo = [](uint32_t c) { return QString::number(c); };
    const QString K = QStringLiteral("K");
    for (uint32_t c : {624u, 625u})
        parte(codigo(c), botaoItem(c)->isChecked() ? formatarItem(int(c), K, 1, 0) : QString());
    const std::pair<QSpinBox*, int> velocidades[] = {
        {spnAcaoMaximaUrbana, 1}, {spnAcaoMaximaUrbanaChuva, 3}, {spnAcaoMaximaRodoviaria, 2},
        {spnAcaoMaximaRodoviariaChuva, 4}};
    for (const auto& v : velocidades)
        parte(chaveAcao(618, uint32_t(v.second)),
              v.first->value() != 0 ? formatarItem(618, QStringLiteral("v"), v.first->value(), v.second) : QString());
    const std::pair<QSpinBox*, int> intervalos[] = {
        {spnAcaoIgnicaoLigadaGprs, 1}, {spnAcaoIgnicaoDesligadaGprs, 2}, {spnAcaoIgnicaoLigadaSatelital, 3},
        {spnAcaoIgnicaoDesligadaSatelital, 4}};
    for (const auto& i : intervalos)
        parte(chaveAcao(619, uint32_t(i.second)),
              i.first->value() != 0 ? formatarItem(619, QStringLiteral("#"), i.first->value(), i.second) : QString());
    parte(codigo(626), cmbAcaoDeltaTelemetria->currentIndex() > 0
                           ? formatarItem(626, QStringLiteral("d"), cmbAcaoDeltaTelemetria->currentIndex(), 0)
                           : QString());
    parte(codigo(627), cmbAcaoUrbanoRodoviario->currentIndex() > 0
                           ? formatarItem(627, QStringLiteral("u"), cmbAcaoUrbanoRodoviario->currentIndex(), 0)
                           : QString());
    parte(codigo(623), cmbAcaoPosicao->currentIndex() > 0
                           ? formatarItem(623, QStringLiteral("p"), cmbAcaoPosicao->currentData().toInt(), 0)
                           : QString());
    for (uint32_t c : {630u, 632u, 631u, 633u, 634u, 636u, 645u, 635u, 646u, 647u, 648u, 642u, 644u, 640u, 641u})
        parte(codigo(c), comboAcao(c)->currentIndex() > 0
                             ? formatarItem(int(c), QStringLiteral("Z"), comboAcao(c)->currentIndex(), 0)
                             : QString());
    parte(codigo(621), chkAcaoLogoff->isChecked() ? formatarItem(621, K, 1, 0) : QString());
    parte(codigo(605), cmbAcaoLayout->currentIndex() > 0 && cmbAcaoMacro->currentIndex() > 0
                           ? formatarItem(605, QStringLiteral("m"), cmbAcaoMacro->currentData().toInt(),
                                          cmbAcaoLayout->currentData().toInt())
                           : QString());
    parte(codigo(615), cmbAcaoDispararAudio->currentIndex() > 0
                           ? formatarItem(615, QStringLiteral("a"), cmbAcaoDispararAudio->currentData().toInt(), 0)
                           : QString());
    parte(codigo(617), cmbAcaoControleImagem->currentIndex() > 0
                           ? formatarItem(617, QStringLiteral("f"), cmbAcaoControleImagem->currentIndex(),
                                          cmbAcaoCameras->currentIndex())
                           : QString());
    parte(codigo(649), spnAcaoIntervaloImagens->value() != 0
                           ? formatarItem(649, QStringLiteral("U"), spnAcaoIntervaloImagens->value(), 0)
                           : QString());
    parte(codigo(650), spnAcaoQuantidadeImagens->value() != 0
                           ? formatarItem(650, QStringLiteral("U"), spnAcaoQuantidadeImagens->value(), 0)
                           : QString());
    return t;
}

namespace {

QString juntar(const frmCadAcaoEmbarcadaDetalheQb900::Partes& partes)
{
    QString t;
    for (const auto& p : partes)
        t += p.second;
    return t;
}

} // namespace

QString frmCadAcaoEmbarcadaDetalheQb900::montarCondicao()
{
    return juntar(partesCondicao());
}

QString frmCadAcaoEmbarcadaDetalheQb900::montarAcao()
{
    return juntar(partesAcao());
}

frmCadAcaoEmbarcadaDetalheQb900::Partes frmCadAcaoEmbarcadaDetalheQb900::partesLinhas(QLayout* layout,
                                                                                     bool acao) const
{
    Partes partes;
    for (int i = 0; i < layout->count(); ++i) {
        auto* linha = qobject_cast<sFrameEventoItemAcaoYmr*>(layout->itemAt(i)->widget());
        if (!linha)
            continue;
        const QVariant guardada = linha->property(CHAVE_LINHA);
        const QString chave = guardada.isValid() ? guardada.toString() : QStringLiteral("N%1").arg(i);
        const QVariant dado = linha->cboEvento->currentData();
        QString texto;
        if (dado.toString() == QLatin1String("-1")) {
            // "Nenhuma": no item.
        } else if (!acao) {
            texto = textoRegra::item(linha, textoRegra::Lado::Condicao);
        } else if (!linha->itemIntacto().isEmpty()) {
            // An item loaded and not edited goes back as it was stored.
            texto = linha->itemIntacto();
        } else {
            texto = dado.toString() + QLatin1Char(' ');
            const QString letra = linha->cboOperador->currentData().toString();
            if (letra == QLatin1String("S"))
                texto += letra + QLatin1Char(' ') + QString::number(linha->cboOperador->currentIndex())
                         + QStringLiteral(" 1");
        }
        partes.append({chave, texto});
    }
    return partes;
}

QString frmCadAcaoEmbarcadaDetalheQb900::compor(const QList<ItemGuardado>& guardados,
                                                const QHash<QString, QString>& carregados, const Partes& partes)
{
    QHash<QString, QString> atuais;
    for (const auto& p : partes)
        atuais.insert(p.first, p.second.simplified());
    auto intacto = [&](const QString& chave) { return atuais.value(chave) == carregados.value(chave).simplified(); };
    QStringList saida;
    QSet<QString> escritos;
    // In the stored order: what nothing shows and what was left alone, as stored; an edited
    // row or widget where its first item stood.
    for (const ItemGuardado& g : guardados) {
        if (g.dono.isEmpty() || intacto(g.dono)) {
            saida << g.texto;
        } else if (!escritos.contains(g.dono)) {
            if (!atuais.value(g.dono).isEmpty())
                saida << atuais.value(g.dono);
        }
        if (!g.dono.isEmpty())
            escritos.insert(g.dono);
    }
    // Then what the operator set anew, in the writing order.
    for (const auto& p : partes)
        if (!escritos.contains(p.first) && !intacto(p.first) && !atuais.value(p.first).isEmpty())
            saida << atuais.value(p.first);
    return saida.join(QLatin1Char(' '));
}

void frmCadAcaoEmbarcadaDetalheQb900::guardarCarregados()
{
    carregadosCondicao.clear();
    carregadosAcao.clear();
    for (const auto& p : partesLinhas(layModulos, false) + partesCondicao())
        carregadosCondicao.insert(p.first, p.second);
    for (const auto& p : partesLinhas(layAtuacao, true) + partesAcao())
        carregadosAcao.insert(p.first, p.second);
}

QString frmCadAcaoEmbarcadaDetalheQb900::textoCondicao()
{
    if (!condicaoInteira.isEmpty())
        return condicaoInteira;
    if (layModulos->count() == 0)
        gerarItens(layModulos);   // says there is no row
    return compor(guardadosCondicao, carregadosCondicao, partesLinhas(layModulos, false) + partesCondicao());
}

QString frmCadAcaoEmbarcadaDetalheQb900::textoAcao()
{
    if (!acaoInteira.isEmpty())
        return acaoInteira;
    if (layAtuacao->count() == 0)
        gerarAcoes(layAtuacao);
    return compor(guardadosAcao, carregadosAcao, partesLinhas(layAtuacao, true) + partesAcao());
}

void frmCadAcaoEmbarcadaDetalheQb900::manterInteiro(QString* guardado, QLineEdit* campo, QWidget* lado,
                                                    const QString& texto)
{
    *guardado = texto.simplified();
    campo->setText(*guardado);
    campo->setCursorPosition(0);
    campo->show();
    lado->setEnabled(false);
}

bool frmCadAcaoEmbarcadaDetalheQb900::mostrarValor(QAbstractSpinBox* caixa, double valor)
{
    if (valor > double(std::numeric_limits<int>::max()))
        return false;
    if (auto* s = qobject_cast<QSpinBox*>(caixa)) {
        if (valor > s->maximum())
            s->setMaximum(int(valor));
        s->setValue(int(valor));
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(caixa)) {
        if (valor > d->maximum())
            d->setMaximum(valor);
        d->setValue(valor);
    }
    return true;
}

QString frmCadAcaoEmbarcadaDetalheQb900::gerarItens(QLayout* layout)
{
    if (layout->count() == 0) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhum alerta!"), QMessageBox::Ok);
        return QString();
    }
    QString texto;
    for (const auto& p : partesLinhas(layout, false)) {
        if (p.second.isEmpty())
            continue;
        if (!texto.isEmpty())
            texto += QLatin1Char(' ');
        texto += p.second;
        SDEBUG(1, "eveevento = %s\n", SDEBUG_TXT(texto));
    }
    return texto + QLatin1Char(' ');
}

QString frmCadAcaoEmbarcadaDetalheQb900::gerarAcoes(QLayout* layout)
{
    if (layout->count() == 0) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhuma ação!"), QMessageBox::Ok);
        return QString();
    }
    QString texto;
    for (const auto& p : partesLinhas(layout, true)) {
        if (p.second.isEmpty())
            continue;
        if (!texto.isEmpty())
            texto += QLatin1Char(' ');
        texto += p.second;
    }
    return texto + QLatin1Char(' ');
}

void frmCadAcaoEmbarcadaDetalheQb900::carregarItens(QString aemcondicao)
{
    SDEBUG(1, "aemcondicao = %s\n", SDEBUG_TXT(aemcondicao));
    QStringList quartos;
    QStringList brutos;
    const QList<Item> itens = lerItens(aemcondicao, &quartos, &brutos);
    if (itens.isEmpty() && !aemcondicao.simplified().isEmpty()) {
        manterInteiro(&condicaoInteira, ledtCondicaoGuardada, tbwItens, aemcondicao);
        return;
    }
    for (int k = 0; k < itens.size(); ++k) {
        Item item = itens.at(k);
        if (item.codigo == 555 && quartos.at(k).contains(QLatin1Char(','))) {
            idLayoutGrupoPontos = numero(quartos.at(k).section(QLatin1Char(','), 0, 0));
            item.obrigatorio = numero(quartos.at(k).section(QLatin1Char(','), 1));
        }
        SDEBUG(1, "codigo = %d, tipo = %s, evento = %d,  obrigatorio = %d\n", item.codigo, SDEBUG_TXT(item.tipo),
               item.valor, item.obrigatorio);
        QString dono = chaveCondicao(item.codigo);
        bool linha = false;
        if (!item.tipo.isEmpty() && QStringLiteral("EGHJORS").contains(item.tipo.at(0))) {
            adicionarItemModulo(brutos.at(k));
            dono = QStringLiteral("L%1").arg(k);
            layModulos->itemAt(layModulos->count() - 1)->widget()->setProperty(CHAVE_LINHA, dono);
            linha = true;
        }
        bool mostrado = true;
        const int valor = int(item.valor);
        if (QComboBox* c = comboItem(item.codigo)) {
            marcarIndice(c, item.valor);
        } else if (QAbstractButton* b = botaoItem(item.codigo)) {
            b->setChecked(valor == 1);
        } else {
            switch (item.codigo) {
            case 557:
                marcarDado(cmbItemIdentificacao, item.valor);
                break;
            case 565:
                mostrado = mostrarValor(spnItemHorimetro, item.valor);
                break;
            case 566:
                mostrado = mostrarValor(dspntemOdometro, item.valor / 10.0);
                break;
            case 567:
            case 568:
                mostrado = item.valor < 24 * 60;
                if (mostrado)
                    (item.codigo == 567 ? tedtItemHorarioInicial : tedtItemHorarioFinal)
                        ->setTime(QTime(int(item.valor / 60), int(item.valor % 60), 0));
                break;
            case 537:
                idMacroItem = item.valor;
                macroItemGuardado = marcar(cmbItemLayout, item.obrigatorio, true, 1);
                break;
            case 553:
                idArea = item.obrigatorio;
                ledtItemArea->setText(conf->getAreaYmr(idArea).getAreymrnome());
                marcarDado(cmbItemArea, item.valor);
                break;
            case 554:
                idPonto = item.obrigatorio;
                ledtItemPontos->setText(conf->getPontoReferencia(idPonto).getPorenome());
                marcarDado(cmbItemPontos, item.valor);
                break;
            case 555:
                grupoPontos = item.obrigatorio;
                for (const QStringList& g : nomesGrupos)
                    if (g.value(0).toUInt() == grupoPontos)
                        ledtItemGrupoPontos->setText(g.value(1));
                marcarDado(cmbItemGrupoPontos, item.valor);
                break;
            default:
                // A code of no widget: kept as stored.
                mostrado = false;
                break;
            }
        }
        guardadosCondicao.append({brutos.at(k), linha || mostrado ? dono : QString()});
    }
}

void frmCadAcaoEmbarcadaDetalheQb900::carregarAcoes(QString aemacao)
{
    SDEBUG(1, "aemacao = %s\n", SDEBUG_TXT(aemacao));
    QStringList brutos;
    const QList<Item> itens = lerItens(aemacao, nullptr, &brutos);
    if (itens.isEmpty() && !aemacao.simplified().isEmpty()) {
        manterInteiro(&acaoInteira, ledtAcaoGuardada, tbwAcoes, aemacao);
        return;
    }
    for (int k = 0; k < itens.size(); ++k) {
        const Item& item = itens.at(k);
        QString dono = chaveAcao(item.codigo, item.obrigatorio);
        bool linha = false;
        if (item.tipo.startsWith(QLatin1Char('S'))) {
            adicionarItemAtuacao(brutos.at(k));
            dono = QStringLiteral("L%1").arg(k);
            layAtuacao->itemAt(layAtuacao->count() - 1)->widget()->setProperty(CHAVE_LINHA, dono);
            linha = true;
        }
        bool mostrado = true;
        const int valor = int(item.valor);
        if (QComboBox* c = comboAcao(item.codigo)) {
            marcarIndice(c, item.valor);
        } else if (item.codigo == 624 || item.codigo == 625 || item.codigo == 621) {
            botaoItem(item.codigo)->setChecked(valor == 1);
        } else if (item.codigo == 618 || item.codigo == 619) {
            QSpinBox* const velocidades[] = {spnAcaoMaximaUrbana, spnAcaoMaximaRodoviaria, spnAcaoMaximaUrbanaChuva,
                                             spnAcaoMaximaRodoviariaChuva};
            QSpinBox* const intervalos[] = {spnAcaoIgnicaoLigadaGprs, spnAcaoIgnicaoDesligadaGprs,
                                            spnAcaoIgnicaoLigadaSatelital, spnAcaoIgnicaoDesligadaSatelital};
            mostrado = item.obrigatorio >= 1 && item.obrigatorio <= 4
                       && mostrarValor((item.codigo == 618 ? velocidades : intervalos)[item.obrigatorio - 1],
                                       item.valor);
        } else {
            switch (item.codigo) {
            case 623:
                marcarDado(cmbAcaoPosicao, item.valor);
                break;
            case 605:
                idMacroAcao = item.valor;
                macroAcaoGuardado = marcar(cmbAcaoLayout, item.obrigatorio, true, 1);
                break;
            case 615:
                marcarDado(cmbAcaoDispararAudio, item.valor);
                break;
            case 617:
                marcarIndice(cmbAcaoControleImagem, item.valor);
                marcarIndice(cmbAcaoCameras, item.obrigatorio);
                break;
            case 649:
                mostrado = mostrarValor(spnAcaoIntervaloImagens, item.valor);
                break;
            case 650:
                mostrado = mostrarValor(spnAcaoQuantidadeImagens, item.valor);
                break;
            default:
                mostrado = false;
                break;
            }
        }
        guardadosAcao.append({brutos.at(k), linha || mostrado ? dono : QString()});
    }
}
