// Condition and action items of the Qb900 embedded actions: four fields each (code, type,
// value, flag), written from the editor's rows and widgets and read back into them.
#include "onboard/frmcadacaoembarcadadetalheqb900.h"

#include <QMessageBox>
#include <QVBoxLayout>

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

void marcar(QComboBox* c, const QVariant& dado, bool comoNumero, int inicio = 0)
{
    for (int i = inicio; i < c->count(); ++i) {
        const QVariant d = c->itemData(i);
        if (comoNumero ? d.toString().toUInt() == dado.toUInt() : d == dado) {
            c->setCurrentIndex(i);
            return;
        }
    }
}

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

QString frmCadAcaoEmbarcadaDetalheQb900::montarCondicao()
{
    QString t;
    const QString K = QStringLiteral("K");
    const QString U = QStringLiteral("U");
    const QString Z = QStringLiteral("Z");
    const QString r = QStringLiteral("r");
    if (cmbItemOperacao->currentIndex() != 0)
        t += formatarItem(556, QStringLiteral("@"), cmbItemOperacao->currentIndex(), 0);
    if (cmbItemIdentificacao->currentIndex() != 0)
        t += formatarItem(557, QStringLiteral("m"), cmbItemIdentificacao->currentData().toInt(), 0);
    for (uint32_t c : {558u, 559u, 560u, 561u, 562u, 655u, 656u, 657u})
        if (botaoItem(c)->isChecked())
            t += formatarItem(int(c), K, 1, 0);
    if (spnItemHorimetro->value() != 0)
        t += formatarItem(565, U, spnItemHorimetro->value(), 0);
    // The box holds one decimal: tenths are rounded, so that 0.3 is never written as 2.
    const int decimos = qRound(dspntemOdometro->value() * 10.0);
    if (decimos != 0)
        t += formatarItem(566, U, decimos, 0);
    const QTime meiaNoite(0, 0);
    if (tedtItemHorarioInicial->time() != meiaNoite)
        t += formatarItem(567, U, meiaNoite.secsTo(tedtItemHorarioInicial->time()) / 60, 0);
    if (tedtItemHorarioFinal->time() != meiaNoite)
        t += formatarItem(568, U, meiaNoite.secsTo(tedtItemHorarioFinal->time()) / 60, 0);
    if (cmbItemLayout->currentIndex() > 0 && cmbItemMacro->currentIndex() > 0)
        t += formatarItem(537, QStringLiteral("m"), cmbItemMacro->currentData().toInt(),
                          cmbItemLayout->currentData().toInt());
    for (uint32_t c : {571u, 573u, 572u, 574u, 575u, 577u, 586u, 576u, 587u, 588u, 589u, 583u, 585u, 581u, 582u})
        if (comboItem(c)->currentIndex() > 0)
            t += formatarItem(int(c), Z, comboItem(c)->currentIndex(), 0);
    if (cmbItemArea->currentIndex() != 0 && !ledtItemArea->text().simplified().isEmpty())
        t += formatarItem(553, r, cmbItemArea->currentData().toInt(), int(idArea));
    if (cmbItemPontos->currentIndex() != 0 && !ledtItemPontos->text().simplified().isEmpty())
        t += formatarItem(554, r, cmbItemPontos->currentData().toInt(), int(idPonto));
    if (cmbItemGrupoPontos->currentIndex() != 0 && !ledtItemGrupoPontos->text().simplified().isEmpty())
        t += formatarItem(555, r, cmbItemGrupoPontos->currentData().toInt(), int(grupoPontos),
                          int(idLayoutGrupoPontos));
    for (uint32_t c : {590u, 597u, 600u, 591u, 598u, 601u, 596u, 599u, 602u})
        if (botaoItem(c)->isChecked())
            t += formatarItem(int(c), K, 1, 0);
    for (uint32_t c : {592u, 594u, 593u, 595u, 603u})
        if (comboItem(c)->currentIndex() > 0)
            t += formatarItem(int(c), Z, comboItem(c)->currentIndex(), 0);
    return t;
}

QString frmCadAcaoEmbarcadaDetalheQb900::montarAcao()
{
    QString t;
    const QString K = QStringLiteral("K");
    for (uint32_t c : {624u, 625u})
        if (botaoItem(c)->isChecked())
            t += formatarItem(int(c), K, 1, 0);
    const std::pair<QSpinBox*, int> velocidades[] = {
        {spnAcaoMaximaUrbana, 1}, {spnAcaoMaximaUrbanaChuva, 3}, {spnAcaoMaximaRodoviaria, 2},
        {spnAcaoMaximaRodoviariaChuva, 4}};
    for (const auto& v : velocidades)
        if (v.first->value() != 0)
            t += formatarItem(618, QStringLiteral("v"), v.first->value(), v.second);
    const std::pair<QSpinBox*, int> intervalos[] = {
        {spnAcaoIgnicaoLigadaGprs, 1}, {spnAcaoIgnicaoDesligadaGprs, 2}, {spnAcaoIgnicaoLigadaSatelital, 3},
        {spnAcaoIgnicaoDesligadaSatelital, 4}};
    for (const auto& i : intervalos)
        if (i.first->value() != 0)
            t += formatarItem(619, QStringLiteral("#"), i.first->value(), i.second);
    if (cmbAcaoDeltaTelemetria->currentIndex() > 0)
        t += formatarItem(626, QStringLiteral("d"), cmbAcaoDeltaTelemetria->currentIndex(), 0);
    if (cmbAcaoUrbanoRodoviario->currentIndex() > 0)
        t += formatarItem(627, QStringLiteral("u"), cmbAcaoUrbanoRodoviario->currentIndex(), 0);
    if (cmbAcaoPosicao->currentIndex() > 0)
        t += formatarItem(623, QStringLiteral("p"), cmbAcaoPosicao->currentData().toInt(), 0);
    for (uint32_t c : {630u, 632u, 631u, 633u, 634u, 636u, 645u, 635u, 646u, 647u, 648u, 642u, 644u, 640u, 641u})
        if (comboAcao(c)->currentIndex() > 0)
            t += formatarItem(int(c), QStringLiteral("Z"), comboAcao(c)->currentIndex(), 0);
    if (chkAcaoLogoff->isChecked())
        t += formatarItem(621, K, 1, 0);
    if (cmbAcaoLayout->currentIndex() > 0 && cmbAcaoMacro->currentIndex() > 0)
        t += formatarItem(605, QStringLiteral("m"), cmbAcaoMacro->currentData().toInt(),
                          cmbAcaoLayout->currentData().toInt());
    if (cmbAcaoDispararAudio->currentIndex() > 0)
        t += formatarItem(615, QStringLiteral("a"), cmbAcaoDispararAudio->currentData().toInt(), 0);
    if (cmbAcaoControleImagem->currentIndex() > 0)
        t += formatarItem(617, QStringLiteral("f"), cmbAcaoControleImagem->currentIndex(),
                          cmbAcaoCameras->currentIndex());
    if (spnAcaoIntervaloImagens->value() != 0)
        t += formatarItem(649, QStringLiteral("U"), spnAcaoIntervaloImagens->value(), 0);
    if (spnAcaoQuantidadeImagens->value() != 0)
        t += formatarItem(650, QStringLiteral("U"), spnAcaoQuantidadeImagens->value(), 0);
    return t;
}

QString frmCadAcaoEmbarcadaDetalheQb900::gerarItens(QLayout* layout)
{
    if (layout->count() == 0) {
        QMessageBox::critical(this, windowTitle(), tr("Não há nenhum alerta!"), QMessageBox::Ok);
        return QString();
    }
    QString texto;
    for (int i = 0; i < layout->count(); ++i) {
        auto* linha = qobject_cast<sFrameEventoItemAcaoYmr*>(layout->itemAt(i)->widget());
        if (!linha || linha->cboEvento->currentData().toString() == QLatin1String("-1"))
            continue;
        if (!texto.isEmpty())
            texto += QLatin1Char(' ');
        texto += textoRegra::item(linha, textoRegra::Lado::Condicao);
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
    for (int i = 0; i < layout->count(); ++i) {
        auto* linha = qobject_cast<sFrameEventoItemAcaoYmr*>(layout->itemAt(i)->widget());
        const QVariant dado = linha ? linha->cboEvento->currentData() : QVariant();
        if (!linha || dado.toString() == QLatin1String("-1"))
            continue;
        if (!texto.isEmpty())
            texto += QLatin1Char(' ');
        // An item loaded and not edited goes back as it was stored.
        const QString intacto = linha->itemIntacto();
        if (!intacto.isEmpty()) {
            texto += intacto;
            continue;
        }
        texto += dado.toString() + QLatin1Char(' ');
        const QString letra = linha->cboOperador->currentData().toString();
        if (letra == QLatin1String("S"))
            texto += letra + QLatin1Char(' ') + QString::number(linha->cboOperador->currentIndex())
                     + QStringLiteral(" 1");
    }
    return texto + QLatin1Char(' ');
}

void frmCadAcaoEmbarcadaDetalheQb900::carregarItens(QString aemcondicao)
{
    SDEBUG(1, "aemcondicao = %s\n", SDEBUG_TXT(aemcondicao));
    QStringList quartos;
    QStringList brutos;
    const QList<Item> itens = lerItens(aemcondicao, &quartos, &brutos);
    for (int k = 0; k < itens.size(); ++k) {
        Item item = itens.at(k);
        if (item.codigo == 555 && quartos.at(k).contains(QLatin1Char(','))) {
            idLayoutGrupoPontos = numero(quartos.at(k).section(QLatin1Char(','), 0, 0));
            item.obrigatorio = numero(quartos.at(k).section(QLatin1Char(','), 1));
        }
        SDEBUG(1, "codigo = %d, tipo = %s, evento = %d,  obrigatorio = %d\n", item.codigo, SDEBUG_TXT(item.tipo),
               item.valor, item.obrigatorio);
        if (!item.tipo.isEmpty() && QStringLiteral("EGHJORS").contains(item.tipo.at(0)))
            adicionarItemModulo(brutos.at(k));
        const int valor = int(item.valor);
        if (QComboBox* c = comboItem(item.codigo)) {
            c->setCurrentIndex(valor);
        } else if (QAbstractButton* b = botaoItem(item.codigo)) {
            b->setChecked(valor == 1);
        } else {
            switch (item.codigo) {
            case 557:
                marcar(cmbItemIdentificacao, item.valor, true);
                break;
            case 565:
                spnItemHorimetro->setValue(valor);
                break;
            case 566:
                dspntemOdometro->setValue(item.valor / 10.0);
                break;
            case 567:
            case 568:
                (item.codigo == 567 ? tedtItemHorarioInicial : tedtItemHorarioFinal)
                    ->setTime(QTime(int(item.valor / 60), int(item.valor % 60), 0));
                break;
            case 537:
                idMacroItem = item.valor;
                marcar(cmbItemLayout, item.obrigatorio, true, 1);
                break;
            case 553:
                idArea = item.obrigatorio;
                ledtItemArea->setText(conf->getAreaYmr(idArea).getAreymrnome());
                marcar(cmbItemArea, item.valor, true);
                break;
            case 554:
                idPonto = item.obrigatorio;
                ledtItemPontos->setText(conf->getPontoReferencia(idPonto).getPorenome());
                marcar(cmbItemPontos, item.valor, true);
                break;
            case 555:
                grupoPontos = item.obrigatorio;
                for (const QStringList& g : nomesGrupos)
                    if (g.value(0).toUInt() == grupoPontos)
                        ledtItemGrupoPontos->setText(g.value(1));
                marcar(cmbItemGrupoPontos, item.valor, true);
                break;
            default:
                break;
            }
        }
    }
}

void frmCadAcaoEmbarcadaDetalheQb900::carregarAcoes(QString aemacao)
{
    SDEBUG(1, "aemacao = %s\n", SDEBUG_TXT(aemacao));
    QStringList brutos;
    const QList<Item> itens = lerItens(aemacao, nullptr, &brutos);
    for (int k = 0; k < itens.size(); ++k) {
        const Item& item = itens.at(k);
        if (item.tipo.startsWith(QLatin1Char('S')))
            adicionarItemAtuacao(brutos.at(k));
        const int valor = int(item.valor);
        if (QComboBox* c = comboAcao(item.codigo)) {
            c->setCurrentIndex(valor);
        } else if (item.codigo == 624 || item.codigo == 625 || item.codigo == 621) {
            botaoItem(item.codigo)->setChecked(valor == 1);
        } else if (item.codigo == 618 || item.codigo == 619) {
            QSpinBox* const velocidades[] = {spnAcaoMaximaUrbana, spnAcaoMaximaRodoviaria, spnAcaoMaximaUrbanaChuva,
                                             spnAcaoMaximaRodoviariaChuva};
            QSpinBox* const intervalos[] = {spnAcaoIgnicaoLigadaGprs, spnAcaoIgnicaoDesligadaGprs,
                                            spnAcaoIgnicaoLigadaSatelital, spnAcaoIgnicaoDesligadaSatelital};
            if (item.obrigatorio >= 1 && item.obrigatorio <= 4)
                (item.codigo == 618 ? velocidades : intervalos)[item.obrigatorio - 1]->setValue(valor);
        } else {
            switch (item.codigo) {
            case 623:
                marcar(cmbAcaoPosicao, item.valor, true);
                break;
            case 605:
                idMacroAcao = item.valor;
                marcar(cmbAcaoLayout, item.obrigatorio, true, 1);
                break;
            case 615:
                marcar(cmbAcaoDispararAudio, item.valor, true);
                break;
            case 617:
                cmbAcaoControleImagem->setCurrentIndex(valor);
                cmbAcaoCameras->setCurrentIndex(int(item.obrigatorio));
                break;
            case 649:
                spnAcaoIntervaloImagens->setValue(valor);
                break;
            case 650:
                spnAcaoQuantidadeImagens->setValue(valor);
                break;
            default:
                break;
            }
        }
    }
}
