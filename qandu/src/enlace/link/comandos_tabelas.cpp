// Table entries of the generic handlers, and the list of the feature decoders.
#include "link/comandos.h"

#include <iterator>

namespace {

struct Faixa {
    uint16_t primeiro;
    uint16_t ultimo;
};

// Answers that carry nothing but the acceptance.
const Faixa acksGenericos[] = {
    {2, 3},     {7, 7},     {9, 14},    {24, 25},   {28, 31},   {33, 34},   {37, 37},   {39, 40},
    {45, 45},   {48, 51},   {53, 53},   {56, 57},   {60, 60},   {63, 63},   {65, 65},   {67, 67},
    {69, 69},   {72, 77},   {91, 96},   {98, 98},   {101, 102}, {104, 104}, {107, 107}, {109, 109},
    {114, 114}, {116, 116}, {119, 120}, {122, 122}, {126, 126}, {128, 128}, {130, 130}, {137, 137},
    {140, 141}, {143, 143}, {147, 148}, {150, 150}, {154, 159}, {167, 167}, {171, 174}, {183, 183},
    {185, 185}, {187, 189}, {192, 192}, {196, 198}, {205, 205}, {208, 209}, {211, 216}, {223, 225},
    {227, 227}, {230, 233}, {258, 260}, {263, 263}, {266, 267}, {269, 269}, {271, 271}, {357, 359},
    {364, 364}, {374, 376}, {382, 384}, {387, 387}, {392, 392}, {396, 396}, {398, 398}, {400, 400},
    {412, 412}, {415, 417}, {419, 419}, {423, 424}, {426, 427}, {429, 430}, {434, 434}, {437, 439},
    {447, 449}, {451, 451}, {453, 453},
};

// Refusals that carry one text at index 0.
const Faixa nacksGenericos[] = {
    {2, 3},     {7, 7},     {9, 34},    {36, 41},   {44, 107},  {109, 159}, {163, 163}, {165, 178},
    {180, 198}, {200, 201}, {205, 219}, {221, 233}, {235, 236}, {257, 269}, {271, 271}, {274, 286},
    {314, 317}, {319, 319}, {324, 350}, {352, 364}, {366, 367}, {369, 373}, {375, 379}, {382, 405},
    {410, 455}, {457, 466},
};

} // namespace

void comandos::registrarGenericos()
{
    for (const Faixa& f : acksGenericos)
        for (int c = f.primeiro; c <= f.ultimo; ++c)
            registrarAck(static_cast<uint16_t>(c), &comandos::ack_generico);
    for (const Faixa& f : nacksGenericos)
        for (int c = f.primeiro; c <= f.ultimo; ++c)
            registrarNack(static_cast<uint16_t>(c), &comandos::nack_generico);

    registrarNack(1, &comandos::nack_login);
    registrarNack(42, &comandos::nack_login);
    for (uint16_t c : {4, 5, 6, 8, 368})
        registrarNack(c, &comandos::nack_processaLogin);
    registrarNack(220, &comandos::nack_generico_erro_traduzido);
}

void comandos::registrarDecodificadores()
{
    // One call per feature file of replies/, each setting the entries of its codes
    // (for example registrarLogin() for the login answer and the login chain).
    registrarLogin();
    registrarCargaInicial();
    registrarEventos();
    registrarNotificacoes();
    registrarGeografia();
    registrarMotoristas();
    registrarRelatorios();
    registrarOperacoes();
    registrarImagens();
    registrarSenhas();
    registrarPendentes();
    registrarLayoutsTeclado();
    registrarMacrosKx71();
    registrarSequenciasWrp8();
    registrarAcoesEmbarcadas();
    registrarRegras();
    registrarRotasAreas();
    registrarGruposPontos();
    registrarAreasYmr();
    registrarAreaCircular();
    registrarRotograma();
    registrarRotasEmbarcadas();
    registrarTempoDirecao();
    registrarAdministracao();
    registrarConfiguracao();
}
