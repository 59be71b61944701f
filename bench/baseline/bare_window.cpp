// The floor for a windowed start: a bare SDL program that opens a window of the game's
// size, the audio the way the game does, draws one label and shows that frame.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) return 1;
  bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (audio) {
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    audio = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, 0);
  TTF_Init();
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 48);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  SDL_SetRenderDrawColor(r, 30, 30, 40, 255);
  SDL_RenderClear(r);
  if (font) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, "Play", SDL_Color{255, 255, 255, 255});
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_Rect dst{600, 340, s->w, s->h};
    SDL_RenderCopy(r, t, nullptr, &dst);
    SDL_DestroyTexture(t);
    SDL_FreeSurface(s);
    TTF_CloseFont(font);
  }
  SDL_RenderPresent(r);
  TTF_Quit();
  if (audio) Mix_CloseAudio();
  Mix_Quit();
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
