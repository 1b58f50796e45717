// Two filtered samples on a diagonal are enough for a blur this slight.
void MAIN()
{
    float outside = smoothstep(focusWidth * 0.5, 0.55, abs(INPUT_UV.y - focusHeight));
    vec2 reach = outside * blur * vec2(INPUT_SIZE.y / INPUT_SIZE.x, 1.0);
    FRAGCOLOR = 0.5 * (texture(INPUT, INPUT_UV + reach) + texture(INPUT, INPUT_UV - reach));
}
